// SPDX-License-Identifier: GPL-3.0-or-later
#include "coords/datum.h"
#include "editor/model/point_record.h"
#include "fakes/editor_harness.h"

#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

// Checks how map services are read from a template file and how the current grid row is turned
// into the address that gets opened. The fixture writes the templates, starts the form and fills
// row 1; a test then picks a row and a service, presses the button and reads the addresses caught
// by the faked shell. Templates are read at start, so a test that rewrites them must make and
// start a new form.
const QByteArray kTemplates = "#comment,,,,ignored\r\n"
                              "Alpha,WGS,x,y,https://a.example/?ll=<i>,<k>\r\n"
                              "# another,WGS,,,https://c.example/\r\n"
                              "too,few,commas\r\n"
                              "\r\n"
                              "Beta,JP,,,https://b.example/<iMSEC>/<kMSEC>/<i>\r\n";

class EditorMapsTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.writeFile("Mapdata03.txt", kTemplates);
        ASSERT_TRUE(form.start());
        Grid& grid = form.grid;
        // Header, one filled row and one left blank for the origin test.
        grid.setRows(3);
        grid.setTextMatrix(1, ColLatitude, "35.658581");
        grid.setTextMatrix(1, ColLongitude, "139.745433");
    }

    EditorHarness h;
    MainPresenter& form = *h.form;
};

} // namespace

TEST_F(EditorMapsTest, TheListShowsTheServicesAndEachPositionOpensItsOwnTemplate) {
    EXPECT_EQ(form.mapChoice.items(), (QStringList{"Alpha", "Beta"}));
    EXPECT_EQ(form.mapChoice.ListIndex(), 0);
    EXPECT_EQ(form.mapDisplay().entries().size(), 4u) << "comments are held, broken lines are not";

    form.grid.setRow(1);
    form.showMapButton.click();
    // List position 1 is Beta, though comments put it fourth among the held entries; using the
    // position as an entry index would open the wrong one.
    form.mapChoice.userSelected(1);
    form.showMapButton.click();
    ASSERT_EQ(h.shell.opened.size(), 2);
    EXPECT_EQ(h.shell.opened[0], "https://a.example/?ll=35.658581,139.745433");

    double lat = 35.658581;
    double lon = 139.745433;
    // Converts both variables in place, from WGS 84 to the datum named in Beta's template.
    TransformDatum(lat, lon, "JP", "BtoM");
    EXPECT_TRUE(h.shell.opened[1].startsWith("https://b.example/"));
    EXPECT_TRUE(h.shell.opened[1].endsWith(QString::number(lat, 'f', 6)))
        << h.shell.opened[1].toStdString();
}

TEST_F(EditorMapsTest, TheHeaderRowOpensNothingAndABlankRowOpensTheOrigin) {
    form.grid.setRow(0);
    form.showMapButton.click();
    EXPECT_TRUE(h.shell.opened.isEmpty());

    form.grid.setRow(2);
    form.showMapButton.click();
    ASSERT_EQ(h.shell.opened.size(), 1);
    EXPECT_EQ(h.shell.opened[0], "https://a.example/?ll=0.000000,0.000000");
}

TEST_F(EditorMapsTest, WithoutAnySelectableServiceTheButtonDoesNothing) {
    h.writeFile("Mapdata03.txt", "#only,a,comment,,x\r\n");
    h.makeForm();
    // From here on the test uses h.form, as the fixture's reference was bound to the first form.
    ASSERT_TRUE(h.form->start());
    EXPECT_EQ(h.form->mapChoice.ListCount(), 0);
    h.form->grid.setRows(2);
    h.form->grid.setRow(1);
    h.form->showMapButton.click();
    EXPECT_TRUE(h.shell.opened.isEmpty());
}

TEST_F(EditorMapsTest, AnUnknownDatumIsReportedAndTheWgs84PointOpened) {
    h.writeFile("Mapdata03.txt", "Odd,XYZ,,,https://o.example/<i>,<k>\r\n");
    h.makeForm();
    ASSERT_TRUE(h.form->start());
    h.form->grid.setRows(2);
    h.form->grid.setTextMatrix(1, ColLatitude, "35.5");
    h.form->grid.setTextMatrix(1, ColLongitude, "139.25");
    h.form->grid.setRow(1);
    h.form->showMapButton.click();
    // The failed conversion leaves the coordinates as they were, so 35.5 is opened as 35.500000.
    EXPECT_EQ(h.dialogs.messageBoxes, QStringList{"Transform Error 0"});
    EXPECT_EQ(h.shell.opened, QStringList{"https://o.example/35.500000,139.250000"});
}
