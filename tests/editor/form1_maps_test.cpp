#include "coords/datum.h"
#include "editor/model/point_record.h"
#include "fakes/form1_harness.h"

#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::Form1Harness;

namespace {

const QByteArray kTemplates = "#comment,,,,ignored\r\n"
                              "Alpha,WGS,x,y,https://a.example/?ll=<i>,<k>\r\n"
                              "# another,WGS,,,https://c.example/\r\n"
                              "too,few,commas\r\n"
                              "\r\n"
                              "Beta,JP,,,https://b.example/<iMSEC>/<kMSEC>/<i>\r\n";

class Form1MapsTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.writeFile("Mapdata03.txt", kTemplates);
        ASSERT_TRUE(form.Forminit());
        Grid& grid = form.MSFlexGrid1;
        grid.setRows(3);
        grid.setTextMatrix(1, ColLatitude, "35.658581");
        grid.setTextMatrix(1, ColLongitude, "139.745433");
    }

    Form1Harness h;
    Form1& form = *h.form;
};

} // namespace

TEST_F(Form1MapsTest, TheListShowsTheServicesAndEachPositionOpensItsOwnTemplate) {
    EXPECT_EQ(form.Combo2.items(), (QStringList{"Alpha", "Beta"}));
    EXPECT_EQ(form.Combo2.ListIndex(), 0);
    EXPECT_EQ(form.mapDisplay().entries().size(), 4u) << "comments are held, broken lines are not";

    form.MSFlexGrid1.setRow(1);
    form.Command3.click();
    form.Combo2.userSelected(1);
    form.Command3.click();
    ASSERT_EQ(h.shell.opened.size(), 2);
    EXPECT_EQ(h.shell.opened[0], "https://a.example/?ll=35.658581,139.745433");

    double lat = 35.658581;
    double lon = 139.745433;
    TransformDatum(lat, lon, "JP", "BtoM");
    EXPECT_TRUE(h.shell.opened[1].startsWith("https://b.example/"));
    EXPECT_TRUE(h.shell.opened[1].endsWith(QString::number(lat, 'f', 6)))
        << h.shell.opened[1].toStdString();
}

TEST_F(Form1MapsTest, TheHeaderRowOpensNothingAndABlankRowOpensTheOrigin) {
    form.MSFlexGrid1.setRow(0);
    form.Command3.click();
    EXPECT_TRUE(h.shell.opened.isEmpty());

    form.MSFlexGrid1.setRow(2);
    form.Command3.click();
    ASSERT_EQ(h.shell.opened.size(), 1);
    EXPECT_EQ(h.shell.opened[0], "https://a.example/?ll=0.000000,0.000000");
}

TEST_F(Form1MapsTest, WithoutAnySelectableServiceTheButtonDoesNothing) {
    h.writeFile("Mapdata03.txt", "#only,a,comment,,x\r\n");
    h.makeForm();
    ASSERT_TRUE(h.form->Forminit());
    EXPECT_EQ(h.form->Combo2.ListCount(), 0);
    h.form->MSFlexGrid1.setRows(2);
    h.form->MSFlexGrid1.setRow(1);
    h.form->Command3.click();
    EXPECT_TRUE(h.shell.opened.isEmpty());
}

TEST_F(Form1MapsTest, AnUnknownDatumIsReportedAndTheWgs84PointOpened) {
    h.writeFile("Mapdata03.txt", "Odd,XYZ,,,https://o.example/<i>,<k>\r\n");
    h.makeForm();
    ASSERT_TRUE(h.form->Forminit());
    h.form->MSFlexGrid1.setRows(2);
    h.form->MSFlexGrid1.setTextMatrix(1, ColLatitude, "35.5");
    h.form->MSFlexGrid1.setTextMatrix(1, ColLongitude, "139.25");
    h.form->MSFlexGrid1.setRow(1);
    h.form->Command3.click();
    EXPECT_EQ(h.dialogs.messageBoxes, QStringList{"Transform Error 0"});
    EXPECT_EQ(h.shell.opened, QStringList{"https://o.example/35.500000,139.250000"});
}
