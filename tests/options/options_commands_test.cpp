/*
 * Drives the options dialog (Form2) and the main window (Form1) through their click handlers and
 * checks the results in three places: the stored settings read with GetSetting, the CRVN.ini file,
 * and the shared state returned by program(). Each fixture test starts in a sandbox, with tray
 * icons simulated and the shipped States_Cities.cvd installed. The save path is Command1_Click(4)
 * and Cancel is Command1_Click(1); the tests compare each one against the close box and Escape.
 * The last test starts the program through Form_Load. A DialogSeam there records message boxes and
 * drives the modal options dialog like a first-time user.
 */
#include "options/options_commands.h"

#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "mainwindow/weather_window.h"
#include "mainwindow/window_layout.h"
#include "options/list_rows.h"
#include "options/options_dialog.h"
#include "platform/settings_store.h"
#include "platform/tray_icons.h"
#include "platform/twips.h"
#include "platform/color_values.h"
#include "settings/program_state.h"
#include "settings/settings_file.h"
#include "settings/settings_record.h"
#include "support/failing_writes.h"
#include "support/local_http_server.h"
#include "test_support.h"
#include "watch_rows.h"
#include "update/report_lines.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <functional>

namespace {

class OptionsCommandsTest : public SandboxTest {
protected:
    // The base SetUp runs first so the sandbox exists before the city file is installed into it.
    void SetUp() override
    {
        SandboxTest::SetUp();
        TrayIcons::instance().simulate(true);
        installShipped("States_Cities.cvd");
    }
    // The "(missing)" default lets a key that was never stored show up as a mismatch in a
    // comparison, not as an empty string.
    QString internet(const char* key) { return GetSetting("Internet", key, "(missing)"); }
};

} // namespace

// Each withFloor row replaces text that is empty, not a number, or below the minimum. For example,
// "5" with floor 10 gives "30" and "0.5" with floor 1 gives "3". Text at or above the floor is
// kept exactly as typed, so "45s" stays "45s".
TEST(SaveRules, TimeFloorsAndTheMainWindowHeight)
{
    struct Floor { const char* text; double minimum; const char* replacement; const char* expected; };
    for (const Floor& f : {Floor{"5", 10, "30", "30"}, Floor{"abc", 10, "30", "30"}, Floor{"", 10, "30", "30"},
                           Floor{"10", 10, "30", "10"}, Floor{"45s", 10, "30", "45s"}, Floor{"0", 1, "3", "3"},
                           Floor{"0.5", 1, "3", "3"}, Floor{"1", 1, "3", "1"}})
        EXPECT_EQ(withFloor(f.text, f.minimum, f.replacement), f.expected) << f.text;

    // Heights are in twips: 1605 for zero or one entry, plus 360 for each further entry up to ten,
    // so 12 entries give 1605 + 9 × 360 = 4845. The ticker adds 330. tickerTop is (height − 1315)
    // / 15 with integer division, for example 620 / 15 = 41, and it is 0 when no ticker is shown.
    struct Layout { int entries; bool ticker; int height; int tickerTop; };
    for (const Layout& l : {Layout{0, false, 1605, 0}, Layout{1, false, 1605, 0}, Layout{2, false, 1965, 0},
                            Layout{12, false, 4845, 0}, Layout{1, true, 1935, 620 / 15},
                            Layout{12, true, 5175, (5175 - 1315) / 15}}) {
        const MainWindowLayout layout = mainWindowLayout(l.entries, l.ticker);
        EXPECT_EQ(layout.height, l.height) << l.entries;
        EXPECT_EQ(layout.tickerShown, l.ticker);
        EXPECT_EQ(layout.tickerTop, l.tickerTop) << l.entries;
    }
}

// The save leaves the main window's current readings alone. The text and the warning colour are
// set beforehand so they can be checked untouched afterwards.
TEST_F(OptionsCommandsTest, SaveWithoutRefreshStoresTheSettingsAndKeepsTheReadings)
{
    Form2& options = form2();
    Form1& main = form1();
    main.Label3[0]->setText("SUNNY");
    setBackColor(main.S_Warning[0], kRed);
    program().AutoDialOn = false;
    // Only the first of the twelve entries is checked, which is why the file shows "True" after
    // PLACE0.
    for (int i = 0; i < 12; ++i)
        addWatchEntry(options.List3, QString("Texas - PLACE%1").arg(i), i == 0);
    options.Text7->setText("abc");
    options.Text6->setText("0.5");
    options.Check6->setChecked(false);
    options.Check8->setChecked(false);
    options.Check1[0]->setChecked(true);
    options.Text5->setText("Home");
    options.Option4[1]->setChecked(true);
    options.Slider1->setValue(45);
    options.Option5[2]->setChecked(true);
    options.Check7->setChecked(true);
    options.Combo1->setCurrentIndex(9);
    // The save button is disabled before the save so the test can show that saving enables it
    // again.
    options.Command1[4]->setEnabled(false);
    options.show();

    options.Command1_Click(4);
    EXPECT_FALSE(options.isVisible());
    EXPECT_TRUE(options.Command1[4]->isEnabled());
    // The below-floor texts typed above are written back into their boxes as the replacement
    // values.
    EXPECT_EQ(options.Text7->text(), "30");
    EXPECT_EQ(options.Text6->text(), "3");
    const QStringList stored{internet("Internet Time Out"), internet("Pause Time"), internet("KeepLast"),
                             internet("WarnBlink"), internet("AutoOff"), internet("Dialup Name"),
                             internet("Connection"), internet("Time Out"),
                             GetSetting("Settings", "PopUp", "?"), GetSetting("Settings", "VerifyVersion", "?")};
    EXPECT_EQ(stored, QStringList({"30", "3", "0", "0", "1", "Home", "1", "45", "2", "1"}));
    const ProgramState& state = program();
    EXPECT_EQ(state.KeepLastOn, 0);
    EXPECT_EQ(state.PopUpIndex, 2);
    EXPECT_EQ(state.VerifyVersionOn, 1);
    EXPECT_EQ(state.UpdateInterval, 1);
    EXPECT_EQ(state.InetTimeout, 30); // takes effect at the next Cancel or start
    EXPECT_FALSE(state.AutoDialOn);
    EXPECT_EQ(main.Label3[0]->text(), "SUNNY");
    EXPECT_EQ(backColor(main.S_Warning[0]), kRed);

    // Twelve entries: ten are saved and shown, the dialog keeps all twelve.
    const QString file = readFile("CRVN.ini");
    EXPECT_TRUE(file.contains("Texas - PLACE0\r\nTrue\r\n"));
    EXPECT_TRUE(file.contains("Texas - PLACE9\r\n"));
    EXPECT_FALSE(file.contains("PLACE10"));
    EXPECT_EQ(options.List3->count(), 12);
    // The tenth row is visible; its window height is kept as the reference for the shrink checked
    // later.
    EXPECT_FALSE(main.Label2[9]->isHidden());
    const int tenRows = main.height();

    // Values above the floors stay as typed; no pop-up choice leaves it be.
    options.Text7->setText("10");
    options.Text6->setText("1");
    // Qt will not uncheck the only checked button of an auto-exclusive group. Turning exclusivity
    // off first lets the test leave no pop-up option chosen.
    options.Option5[2]->setAutoExclusive(false);
    options.Option5[2]->setChecked(false);
    // Index -1 leaves the combo with no selection, and the update interval keeps its earlier
    // value.
    options.Combo1->setCurrentIndex(-1);
    // Items are removed from the end so the indexes still to be taken do not shift, leaving only
    // item 0. takeItem hands the item back to the caller, so it is deleted here.
    for (int i = 11; i > 0; --i)
        delete options.List3->takeItem(i);
    options.Command1_Click(4);
    EXPECT_EQ(internet("Internet Time Out"), "10");
    EXPECT_EQ(internet("Pause Time"), "1");
    EXPECT_EQ(state.PopUpIndex, 2);
    EXPECT_EQ(state.UpdateInterval, 1);
    EXPECT_TRUE(main.Label2[1]->isHidden());
    EXPECT_LT(main.height(), tenRows);

    // A minimised main window keeps its size but shows the new row.
    main.showMinimized();
    const QSize minimised = main.size();
    // Adding one row while the window is minimised checks that the row appears but the stored size
    // is not recomputed.
    addWatchEntry(options.List3, "Texas - WACO", false);
    options.Command1_Click(4);
    EXPECT_EQ(main.size(), minimised);
    EXPECT_FALSE(main.Label2[1]->isHidden());
}

TEST_F(OptionsCommandsTest, CancelPutsTheSavedSettingsBack)
{
    // This first Cancel runs before anything has been saved, so every control returns to its
    // default value.
    Form2& options = form2();
    // Never saved: the connection values come back as their defaults.
    options.Text6->setText("9");
    options.Check8->setChecked(false);
    options.Slider1->setValue(50);
    options.Option4[1]->setChecked(true);
    options.Text5->setText("Home");
    options.Command1_Click(1);
    EXPECT_EQ(options.Text6->text(), "3");
    EXPECT_EQ(options.Text7->text(), "30");
    EXPECT_TRUE(options.Check8->isChecked());
    EXPECT_TRUE(options.Check6->isChecked());
    EXPECT_FALSE(options.Check1[0]->isChecked());
    EXPECT_EQ(options.Slider1->value(), 30);
    EXPECT_TRUE(options.Option4[0]->isChecked());
    EXPECT_EQ(options.Text5->text(), "");

    // From here the test saves a known baseline, so the later Cancel has stored values to go back
    // to.
    addWatchEntry(options.List3, "Texas - WACO", true);
    addWatchEntry(options.List3, "Texas - AUSTIN", false);
    options.Text7->setText("45");
    options.Command1_Click(4);

    options.Command1_Click(3);
    addWatchEntry(options.List3, "Maine - PORTLAND", false);
    options.Text7->setText("5"); // no floor on Cancel: the stored text comes back
    options.Check7->setChecked(true);
    // The edits made after the save, including the new watch entry, are all dropped by this
    // Cancel.
    options.Command1_Click(1);
    // watchRows marks a checked entry with "[x]".
    EXPECT_EQ(watchRows(options.List3), QStringList({"Texas - WACO [x]", "Texas - AUSTIN"}));
    EXPECT_TRUE(options.Command1[4]->isEnabled());
    EXPECT_EQ(options.Text7->text(), "45");
    // The timeout held in program state picks up the stored 45 at this Cancel.
    EXPECT_EQ(program().InetTimeout, 45);
    EXPECT_FALSE(options.Check7->isChecked());
}

// Cancel, the close box and Escape leave nothing of what was abandoned in
// the dialog's controls, so no later save can store it.
TEST_F(OptionsCommandsTest, LeavingWithoutSavingPutsEveryControlBack)
{
    // The baseline is saved through three paths: the main save, Command9_Click for the proxy
    // account, and Command5_Click for the mail account. Messages are cleared so the final check
    // sees only what the leaving and the last save produce.
    Form2& options = form2();
    addWatchEntry(options.List3, "Texas - WACO", false);
    options.Option5[1]->setChecked(true);
    options.Text2->setText("75001");
    options.Command1_Click(4);
    options.ProxyUser->setText("alice");
    options.ProxyPassword->setText("secret");
    options.Command9_Click();
    for (int i = 0; i < 3; ++i)
        options.Text3[i]->setText(QStringList{"pop.example.org", "bob", "pw"}[i]);
    options.Command5_Click();
    messages.clear();

    // One Escape event is built here and sent again on each pass of the loop.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Cancel", [&] { options.Command1[1]->click(); }},
        {"close box", [&] { options.close(); }},
        {"Escape", [&] { QApplication::sendEvent(&options, &escape); }},
    };
    // Each way of leaving runs after the same set of abandoned edits, so the three can be compared
    // directly.
    for (const auto& [way, leave] : ways) {
        options.show();
        options.Option5[3]->setChecked(true);
        options.Text2->setText("99999");
        options.ProxyUser->setText("mallory");
        options.ProxyPassword->setText("guess");
        options.Option2[1]->setChecked(true);
        options.Text3[0]->setText("other.example.org");
        options.Text4->setText("HAIL");
        options.Option3[5]->setChecked(true);
        leave();
        EXPECT_FALSE(options.isVisible()) << way;
        const QStringList shown{options.Text2->text(), options.ProxyUser->text(), options.ProxyPassword->text(),
                                options.Text3[0]->text(), options.Text3[1]->text(), options.Text4->text()};
        EXPECT_EQ(shown, QStringList({"75001", "alice", "secret", "pop.example.org", "bob", "SUNNY"})) << way;
        // Each radio group goes back to the button saved or first in it, not the one chosen before
        // leaving.
        EXPECT_TRUE(options.Option5[1]->isChecked() && options.Option2[0]->isChecked() && options.Option3[0]->isChecked())
            << way;
        // The icon category in program state stays at 0 although Option3[5] was chosen before
        // leaving.
        EXPECT_EQ(program().IconCategorySel, 0) << way;
        EXPECT_EQ(watchRows(options.List3), QStringList{"Texas - WACO"}) << way;
    }
    // Saved again, the settings are those saved before.
    options.Command1_Click(4);
    EXPECT_EQ(GetSetting("Settings", "PopUp", "?"), "1");
    EXPECT_EQ(program().PopUpIndex, 1);
    EXPECT_TRUE(readFile("CRVN.ini").contains("75001"));
    EXPECT_TRUE(messages.empty());
}

// Cancel puts back the dialog's own controls only: the choices made in the
// main window's menus since the save stay, with what follows from them, and
// so does the digit colour, in use from the moment it was chosen.
TEST_F(OptionsCommandsTest, LeavingWithoutSavingKeepsTheMenuChoicesAndTheDigitColour)
{
    Form2& options = form2();
    Form1& main = form1();
    addWatchEntry(options.List3, "*District of Columbia - Washington DC", false);
    options.Command1_Click(4);
    // These actions are the menu items whose checked marks must survive a Cancel.
    const QList<QAction*> menuItems{main.TempD[0], main.TempD[1], main.AOT, main.Auto, main.Manual,
                                    main.TheAnimation[0], main.TheAnimation[1], main.Visual, main.Sound,
                                    main.IgnoreWarnings, main.IgnoreUV, main.CheckAlternate, main.MinWeat,
                                    main.AllWeat, main.DigWeat, main.DisScroll, main.CkMail[0]};
    // Takes a snapshot of the checked mark of every listed action, in list order.
    const auto marks = [&] {
        QList<bool> on;
        for (const QAction* item : menuItems)
            on << item->isChecked();
        return on;
    };
    // Takes a snapshot, cancels, and compares the marks against the snapshot; the choice names the
    // failing step.
    const auto cancelKeeps = [&](const QString& choice) {
        const QList<bool> chosen = marks();
        options.Command1_Click(1);
        EXPECT_EQ(marks(), chosen) << choice.toStdString();
    };
    // Celsius as its command sets the marks, without the update it starts.
    main.TempD[0]->setChecked(false);
    main.TempD[1]->setChecked(true);
    cancelKeeps("Celsius");
    main.DisScroll->setChecked(true); // greyed: no click reaches it
    cancelKeeps("Scrolling Display");
    // trigger toggles a checkable action just as a click on the menu would.
    for (QAction* item : {main.AOT, main.Manual, main.TheAnimation[1], main.Visual, main.Sound, main.IgnoreWarnings,
                          main.IgnoreUV, main.CheckAlternate, main.DigWeat, main.CkMail[0]}) {
        item->trigger();
        cancelKeeps(item->text());
    }
    // The next update asks for the pages in Celsius, and the compact window
    // comes up not on top.
    EXPECT_TRUE(program().SlotURL[0].endsWith("_US_c.html")) << program().SlotURL[0].toStdString();
    main.PopMenu_Click(1);
    EXPECT_FALSE(weather().windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // The dialog's animation speed goes back, its step that of the Sun Shine.
    options.Combo3->setCurrentIndex(2);
    options.Command1_Click(1);
    EXPECT_EQ(options.Combo3->currentIndex(), 0);
    EXPECT_EQ(program().AnimKind, 1);
    EXPECT_EQ(weather().Timer1->interval(), animationStep(1, 0));

    // A digit colour the store could not keep is in use all the same.
    {
        // Writes fail only inside this block, so the colour choice produces exactly one message.
        // The Cancel after the block then runs with working writes.
        FailingWrites fails;
        options.Option6[2]->setChecked(true);
    }
    ASSERT_EQ(messages.size(), 1u);
    options.Command1_Click(1);
    EXPECT_TRUE(options.Option6[2]->isChecked());
    EXPECT_EQ(program().DigitColorIndex, 2);

    // Opened with an empty watch list, the dialog loads afresh, and the
    // menus stay as chosen there too.
    options.List3->clear();
    const QList<bool> chosen = marks();
    main.Cities_Click();
    EXPECT_EQ(marks(), chosen);
    EXPECT_EQ(rowTexts(options.List3), QStringList{"*District of Columbia - Washington DC"});
}

TEST_F(OptionsCommandsTest, ListSeparatorsAreRefusedAndAFileSplitByOneStillLoads)
{
    Form2& options = form2();
    // The pasted text holds a comma and a double quote, the same characters the typed key tries to
    // add.
    QApplication::clipboard()->setText("a,\"b");
    for (QLineEdit* box : {options.Text1[0], options.Text1[1], options.Text2, options.Text5}) {
        box->clear();
        QKeyEvent comma(QEvent::KeyPress, 0, Qt::NoModifier, ",");
        QApplication::sendEvent(box, &comma);
        box->paste();
        // Only "ab" survives, so both characters are refused whether typed or pasted. Lower-casing
        // allows for a box that changes letter case.
        EXPECT_EQ(box->text().toLower(), "ab") << box->objectName().toStdString();
    }

    // A settings file written before, with a comma in the proxy server: the
    // later fields are read shifted, but the program starts.
    addWatchEntry(options.List3, "Texas - WACO", false);
    // The comma and the quote here go through Save_Settings, which quotes the proxy field in the
    // file.
    options.Text1[0]->setText("proxy,corp");
    options.Text2->setText("75\"067");
    ASSERT_TRUE(Save_Settings());
    // Removing the quotes makes the comma split the proxy field in two.
    writeFile("CRVN.ini", readFile("CRVN.ini").replace("\"proxy,corp\"", "proxy,corp")); // unquoted, as before
    Form2& reloaded = form2();
    reloaded.loadAfresh();
    EXPECT_EQ(watchRows(reloaded.List3), QStringList{"Texas - WACO"});
    // The proxy field is read only up to the comma, and the watch list still loads.
    EXPECT_EQ(reloaded.Text1[0]->text(), "proxy");
}

TEST_F(OptionsCommandsTest, ANewUserBuildsAWatchListAndSeesTheFirstUpdate)
{
    LocalHttpServer server;
    ASSERT_TRUE(server.listen());
    // The row is built from fixed-width columns followed by "HAZE", in the layout the roundup page
    // uses.
    const QString dallas = fixedColumns({{"DALLAS", 15}, {"PTCLDY", 9}, {"72", 5}, {"55", 5}, {"55", 4},
                                         {"S12G20", 9}, {"30.01R", 8}}, "HAZE");
    server.route("/tx.txt", HttpReply::text("<pre>REGIONAL WEATHER ROUNDUP\r\n" + dallas.toLatin1() + "\r\n</pre>"));
    // Maine is listed before Texas, so row 1 of the state list is Texas. Both pages are served by
    // the local server.
    writeLines("States_Cities.cvd", {"[US States/Cities]", "Maine", server.url("/me.txt"), "PORTLAND", "",
                                     "Texas", server.url("/tx.txt"), "WACO", "DALLAS", "[END]"});
    Form1& main = form1();
    // The UV bulletin and the warnings pages live on the Internet.
    main.IgnoreUV->setChecked(true);
    main.IgnoreWarnings->setChecked(true);

    // The seam records each message and answers it with the fixture's answer. A program exit
    // throws, so it ends the test at once.
    DialogSeam seam;
    seam.message = [this](const MessageRequest& request) {
        messages.push_back(request);
        return answer;
    };
    seam.endProgram = [](int code) { throw ProgramEnded{code}; };
    seam.modal = [&](QDialog& dialog) {
        auto& options = dynamic_cast<Form2&>(dialog);
        EXPECT_EQ(options.List3->count(), 0);
        options.show();
        options.List1->setCurrentRow(1);
        options.List2->setCurrentRow(0); // DALLAS
        // Choosing a city adds it to the watch list, still unchecked.
        EXPECT_EQ(watchRows(options.List3), QStringList{"Texas - DALLAS"});
        // The save button stays disabled while the dialog is opened modally at first start.
        EXPECT_FALSE(options.Command1[4]->isEnabled());
        options.Command1[0]->click();
        return 0;
    };
    setDialogSeam(seam);

    ASSERT_TRUE(main.Form_Load());
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(form2().isVisible());
    EXPECT_GE(server.count("/tx.txt"), 1);
    EXPECT_EQ(main.Label2[0]->text(), "DALLAS");
    EXPECT_EQ(main.Label4[0]->text(), "72");
    EXPECT_EQ(main.panelText(1), "Ready.....");
    EXPECT_FALSE(main.Label2[1]->isVisible());
    // The one-row window is at least the 1605-twip minimum height.
    EXPECT_GE(main.height(), twipsToPixels(1605));
    // The new entry is stored with "False" and sits directly before the [INTERVAL] section.
    EXPECT_TRUE(readFile("CRVN.ini").contains("\r\nTexas - DALLAS\r\nFalse\r\n[INTERVAL]\r\n"));
}
