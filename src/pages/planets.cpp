/*
 * Fetches the planets report for the zip code typed in the options dialog and shows it in the
 * WForcast window. mnuSmPrS_Click checks the zip code, fetches the page and hands it to
 * WForcast::ShowPlanets. ShowPlanets cuts the table out of the page and shows it as white
 * fixed-width text on black. The first time it runs, it also adds a row of nine planet pictures
 * above the text. An empty page, which is what a failed fetch becomes, shows
 * planetReportFailureText instead of a table.
 */
#include "pages/planets.h"

#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "options/options_dialog.h"
#include "pages/forecast_window.h"
#include "pages/page_fetch.h"
#include "pages/page_text.h"
#include "pages/planet_pictures.h"
#include "platform/user_dialogs.h"
#include "settings/source_addresses.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int kPlanetSize = 48;

// The row of planets above the report, made the first time it is shown.
void addPlanetRow(WForcast& window)
{
    auto* row = new QWidget(&window);
    auto* planets = new QHBoxLayout(row);
    planets->setContentsMargins(4, 4, 4, 4);
    for (int i = 0; i < 9; ++i) {
        window.ThePlanets[i] = new QLabel(row);
        window.ThePlanets[i]->setPixmap(planetPicture(i, kPlanetSize));
        // The labels stay hidden until ShowPlanets shows them, after the report text is in place.
        window.ThePlanets[i]->hide();
        planets->addWidget(window.ThePlanets[i]);
    }
    row->setStyleSheet(QStringLiteral("background: black"));
    // The window's layout must be a QVBoxLayout; inserting at index 0 puts the row above the
    // report text.
    auto* layout = static_cast<QVBoxLayout*>(window.layout());
    layout->setSpacing(0);
    layout->insertWidget(0, row);
}

} // namespace

QString planetReportAddress(const QString& zipCode)
{
    return sites::PlanetReportSite() + QStringLiteral("/weatherf/PLANETSF_qx01?partner=")
        + sources::planetReportPartner() + QStringLiteral("&zipcode=") + zipCode;
}

QString planetReportTable(const QString& page)
{
    // After the markup and the line break that ends it.
    const qsizetype markup = page.indexOf(QLatin1String("<tr><td><pre>"));
    // With the marker at index 100, the table starts at 115, past the marker's 13 characters and
    // two more. Without the marker, a fixed start is used.
    const qsizetype start = markup < 0 ? 14 : markup + 15;
    const qsizetype end = page.indexOf(QLatin1String("</pre></td>"), start);
    // A page that lacks the closing markup gives an empty table, not the failure notice.
    return end < 0 ? QString() : page.mid(start, end - start);
}

QString planetReportFailureText()
{
    return QStringLiteral("Some kind of Error occured\r\nPlease try again later.")
        + QStringLiteral("\r\n").repeated(8);
}

void WForcast::ShowPlanets(const QString& TheText)
{
    Text1->setPlainText(plainLines(TheText.isEmpty() ? planetReportFailureText() : planetReportTable(TheText)));
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    Text1->setPalette(palette);
    Text1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Text1->moveCursor(QTextCursor::End);
    // ThePlanets[0] stays null until the row is built, so each window builds its row only once.
    if (!ThePlanets[0])
        addPlanetRow(*this);
    for (QLabel* planet : ThePlanets)
        planet->show();
    Size_Planets_Window();
    // The added 56 pixels are the planet row: 48 for the pictures plus its top and bottom margins
    // of 4 each.
    setFixedHeight(height() + kPlanetSize + 8);
}

void mnuSmPrS_Click()
{
    const QString zipCode = form2().Text2->text();
    if (zipCode.isEmpty()) {
        MsgBox(QStringLiteral("Zip Code Required!"));
        return;
    }
    if (refusedWhileBusy(QStringLiteral("Connection Busy")))
        return;
    // A failed fetch becomes an empty page, which ShowPlanets turns into the failure notice.
    const QString page = fetchPage(planetReportAddress(zipCode)).value_or(QString());
    // The program may have begun to close during the fetch; if so, nothing is shown.
    if (programClosing())
        return;
    // The test ignores case, so "Not Found" on the page counts as well.
    if (page.toUpper().contains(QLatin1String("NOT FOUND"))) {
        MsgBox(QStringLiteral("Information Not Available At This Time!"));
        return;
    }
    Form1& main = form1();
    main.setPanelText(1, QStringLiteral("Processing .... Please Wait"));
    WForcast& window = wForcast();
    window.ShowPlanets(page);
    // A page that never came shows the window's error notice: the
    // processing failed.
    main.setPanelText(1, page.isEmpty() ? QStringLiteral("Text Processing Failed")
                                        : QStringLiteral("Processing Complete"));
    showModal(window);
}
