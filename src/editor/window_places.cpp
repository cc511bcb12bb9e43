#include "editor/window_places.h"

#include "editor/form1.h"
#include "editor/window_layout.h"

#include <utility>

namespace pinwright {

using namespace window_layout;

void PlaceButtonsAsLaidOut(Form1& form) {
    const std::pair<Button*, Place> places[] = {
        {&form.Command2, kCommand2},       {&form.Command3, kCommand3},
        {&form.Command4, kCommand4},       {&form.Command5, kCommand5},
        {&form.Command7, kCommand7},       {&form.Command8, kCommand8},
        {&form.Command10, kCommand10},     {&form.Command11, kCommand11},
        {&form.Command12, kCommand12},     {&form.Command13, kCommand13},
        {&form.Command14, kCommand14},     {&form.Command6[0], kCommand6[0]},
        {&form.Command6[1], kCommand6[1]}, {&form.Command9[0], kCommand9[0]},
        {&form.Command9[1], kCommand9[1]}, {&form.Command9[2], kCommand9[2]},
    };
    for (const auto& [button, place] : places)
        button->setPosition(place.left, place.top);
}

} // namespace pinwright
