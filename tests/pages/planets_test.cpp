/*
 * Checks the planet report in two ways. planetReportTable cuts the first preformatted block out of
 * a page, and the failure text and nine planet pictures are checked on their own. The whole path
 * is then run through the main window's menu item against the fixture's local server: a missing
 * zip code, a good page shown in the forecast window, a page that found nothing, and a connection
 * closed without an answer.
 */
#include "pages/planets.h"

#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "options/options_dialog.h"
#include "pages/forecast_window.h"
#include "pages/planet_pictures.h"
#include "pages/pages_test_support.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include "platform/waits.h"

TEST(PlanetReport, CutsTheFirstPreformattedBlock)
{
    const QString page = "<html><tr><td><pre>\r\nSUN  RISE 6:12\r\nMOON SET 9:40\r\n</pre></td>"
                         "<tr><td><pre>\r\nsecond</pre></td>";
    // The cut starts after the opening markup and its line break and ends before "</pre></td>", so
    // later blocks are ignored.
    EXPECT_EQ(planetReportTable(page), "SUN  RISE 6:12\r\nMOON SET 9:40\r\n");
    // Without the start markup the cut starts at the page's 15th character.
    EXPECT_EQ(planetReportTable("0123456789ABCDEFGH</pre></td>"), "EFGH");
    // With no closing markup the result is empty.
    EXPECT_EQ(planetReportTable("<tr><td><pre>\r\nno end"), "");
    EXPECT_EQ(planetReportFailureText().count("\r\n"), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(planetPicture(i).isNull()) << i;
    EXPECT_NE(planetPicture(4).toImage(), planetPicture(5).toImage());
}

class PlanetsTest : public PagesTest {
protected:
    // Opens the report the way a user does, through the menu action.
    void show()
    {
        form1().mnuSmPrS->trigger();
    }
};

TEST_F(PlanetsTest, ShowsTheReportForTheZipCodeAsTyped)
{
    form2().Text2->clear();
    show();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Zip Code Required!");
    EXPECT_EQ(messages[0].icon, MsgIcon::None);
    EXPECT_FALSE(wForcastLoaded());

    form2().Text2->setText("02134");
    QString askedFor;
    // The route records the request target so the query, including the zip code's leading zero,
    // can be checked as sent.
    server.route("/PlanetReportSite/weatherf/PLANETSF_qx01", [&](const HttpRequestRecord& request) {
        askedFor = QString::fromLatin1(request.target);
        return HttpReply::text("<tr><td><pre>\r\nMARS   RISE  21:04\r\nVENUS  SET   17:58\r\n</pre></td>");
    });
    show();
    EXPECT_EQ(askedFor, "/PlanetReportSite/weatherf/PLANETSF_qx01?partner=corvane&zipcode=02134");
    ASSERT_TRUE(wForcastLoaded());
    WForcast& window = wForcast();
    // Line breaks of the form \r\n come out as \n in the plain-text box.
    EXPECT_EQ(window.Text1->toPlainText(), "MARS   RISE  21:04\nVENUS  SET   17:58\n");
    EXPECT_EQ(window.Text1->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(window.Text1->palette().color(QPalette::Text), QColor(Qt::white));
    for (const QLabel* planet : window.ThePlanets)
        EXPECT_FALSE(planet->isHidden());
    EXPECT_EQ(modalShown.size(), 1);
    EXPECT_EQ(form1().panelText(1), "Processing Complete");
    // DoEvents processes whatever the click queued before the next request replaces the page.
    window.Text1_Click();
    DoEvents();

    // A page that says it found nothing, and one that never came.
    server.route("/PlanetReportSite/weatherf/PLANETSF_qx01", HttpReply::text("Zip code not found"));
    show();
    EXPECT_EQ(messages.back().text, "Information Not Available At This Time!");
    server.route("/PlanetReportSite/weatherf/PLANETSF_qx01", HttpReply::of(HttpReply::Mode::CloseWithoutAnswer));
    show();
    // The failure text fills the box, its remaining lines blank.
    EXPECT_EQ(wForcast().Text1->toPlainText(), "Some kind of Error occured\nPlease try again later." + QString(8, '\n'));
    EXPECT_EQ(form1().panelText(1), "Text Processing Failed");
}
