#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

namespace pinwright {

// The file popup Form3 ("FileMenu"): the button array Command1 stacked top
// to bottom (each button's objectName is "Command1", its "index" property
// its index). A press runs `pressed` with the index while the popup is still
// shown, then the popup closes.
class Form3Dialog : public QDialog {
    Q_OBJECT
public:
    Form3Dialog(const QStringList& captions, std::function<void(int)> pressed,
                QWidget* parent = nullptr);

private:
    std::function<void(int)> pressed_;
};

// Shows the popup modally with its top-left corner at `topLeft` (global
// pixels); returns once it has closed.
void RunForm3Dialog(QWidget* parent, const QStringList& captions, const QPoint& topLeft,
                    const std::function<void(int)>& pressed);

} // namespace pinwright
