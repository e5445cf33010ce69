/*
 * Drives a small tool window that copies the current station's readings from the main window's
 * label arrays and steps between stations. It runs two timers: a fast one that moves whichever of
 * two animations the program state picks, and a half-second one that plays the mail animation,
 * plays pending sounds, adds, blinks and removes the warning tray icon, and blinks the warning
 * lamps. Every reading is indexed by program().CurrentSlot, so that slot must be set before
 * showCurrentRow or stepStation read the rows. The tray tip of icon 1 follows the station shown.
 */
#include "mainwindow/weather_window.h"

#include "mainwindow/form1.h"
#include "mainwindow/digital_window.h"
#include "mainwindow/forms.h"
#include "mainwindow/window_position.h"
#include "options/options_dialog.h"
#include "platform/animation_frames.h"
#include "platform/animation_view.h"
#include "platform/plain_text.h"
#include "platform/platform_check.h"
#include "platform/tray_icons.h"
#include "platform/user_dialogs.h"
#include "platform/color_values.h"
#include "platform/number_formats.h"
#include "platform/waits.h"
#include "settings/condition_pictures.h"
#include "settings/program_state.h"
#include "settings/string_routines.h"
#include "update/report_processing.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The lamp logic in Timer2_Timer only blinks lamps already at one of these two colours, so any
// other colour keeps a lamp from blinking.
constexpr ColorValue kBlinkBright = kRed;
constexpr ColorValue kBlinkDark = kDarkRed;
// The settings section under which Form_Load restores and closeEvent stores the window position.
const QString kSection = QStringLiteral("MiniStartUp");
constexpr int kAnimationSize = 40; // pixels
} // namespace

// Example: caption "20" with celsius gives 20 * 9 / 5 + 32 = 68 °F, which is between the bounds
// and so gets the button-text colour; "-5" gives 23 °F and blue. Exactly 60 is not blue and
// exactly 89 is not red.
quint32 temperatureColor(const QString& caption, bool celsius)
{
    const double value = leadingNumber(caption);
    const double fahrenheit = celsius ? value * 9 / 5 + 32 : value;
    if (fahrenheit < 60)
        return kBlue;
    if (fahrenheit > 89)
        return kRed;
    return kButtonTextColor;
}

// Only Label1[0], Image1[2], Command1[4] and Command1[5] are created here; the other entries of
// those arrays stay null, so code must touch only these.
Weather::Weather(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Mini-Weather"));
    Place = plainLabel(this);
    QFont bold = Place->font();
    bold.setBold(true);
    Place->setFont(bold);
    // Place, Label2 and Image1[2] send their mouse releases through eventFilter, which stands in
    // for click handlers on plain labels.
    Place->installEventFilter(this);
    Conditions = plainLabel(this);
    Temp = plainLabel(this);
    QFont big = Temp->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    Temp->setFont(big);
    DewPoint = plainLabel(this);
    Wind = plainLabel(this);
    LastUp = new QLabel(this);
    Label1[0] = new QLabel(this);
    Label1[0]->setFixedSize(14, 14);
    Label1[0]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setBackColor(Label1[0], kButtonFaceColor);
    Label2 = new QLabel(this);
    Label2->setFont(bold);
    Label2->installEventFilter(this);
    Image1[2] = new QLabel(this);
    Image1[2]->setToolTip(QStringLiteral("You have new mail"));
    Image1[2]->hide();
    Image1[2]->installEventFilter(this);
    Command1[4] = new QPushButton(QStringLiteral("<"), this);
    Command1[5] = new QPushButton(QStringLiteral(">"), this);
    Command1[4]->setToolTip(QStringLiteral("Previous station"));
    Command1[5]->setToolTip(QStringLiteral("Next station"));
    for (int i : {4, 5}) {
        Command1[i]->setFixedWidth(28);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    for (auto& picture : Gif89a1) {
        picture = new AnimationView(this);
        picture->setFixedSize(kAnimationSize, kAnimationSize);
        picture->setOpaque(true);
    }
    // Timer1_Timer picks between these two by AnimKind, so index 0 is the anemometer and index 1
    // the sunshine.
    Gif89a1[0]->setFrames(anemometerFrames(kAnimationSize));
    Gif89a1[1]->setFrames(sunshineFrames(kAnimationSize));
    Gif89a1[1]->hide();

    Timer1 = new QTimer(this);
    // Timer1 is not started here; changeEvent starts it when the window first becomes active.
    Timer1->setInterval(25);
    connect(Timer1, &QTimer::timeout, this, &Weather::Timer1_Timer);
    Timer2 = new QTimer(this);
    Timer2->setInterval(500);
    connect(Timer2, &QTimer::timeout, this, &Weather::Timer2_Timer);
    // Timer2 runs from construction on, hidden or not, so mail and warning handling go on while
    // the window is away.
    Timer2->start();

    auto* readings = new QVBoxLayout;
    readings->addWidget(Place);
    readings->addWidget(Conditions);
    readings->addWidget(Temp);
    readings->addWidget(Wind);
    readings->addWidget(DewPoint);
    auto* side = new QVBoxLayout;
    side->addWidget(Gif89a1[0]);
    side->addWidget(Gif89a1[1]);
    side->addWidget(Image1[2]);
    side->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(readings, 1);
    top->addLayout(side);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label1[0]);
    bottom->addWidget(Label2);
    bottom->addStretch();
    bottom->addWidget(LastUp);
    bottom->addWidget(Command1[4]);
    bottom->addWidget(Command1[5]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);
    setFixedSize(260, 150);
}

QString Weather::currentTip() const
{
    return Place->text() + QStringLiteral(" - ") + Conditions->text() + QStringLiteral(" - ") + Temp->text();
}

QString Weather::shownTip() const
{
    return Temp->text().isEmpty() ? QStringLiteral("Waiting....") : currentTip();
}

void Weather::Change_Tip(const QString& tip)
{
    // Icon 1 is this window's icon; Timer2_Timer uses icon 2 for the warning.
    TrayIcons::instance().Tray_Tip(1, cutTip(tip));
}

void Weather::Add_Tray_Icon()
{
    TrayIcons::instance().Tray_Add(1, QStringLiteral("Corvane"), QIcon(conditionPicture(12, 32)));
}

void Weather::Delete_Tray_Icon()
{
    TrayIcons::instance().Tray_Delete(1);
}

// On a refused platform the main window closes and no tray icon is added; with no tray, the window
// stays without an icon and no tip is set.
void Weather::Form_Load()
{
    restoreWindowPosition(*this, kSection);
    if (!platformAccepted()) {
        MsgBox(platformRefusal());
        form1().close();
        return;
    }
    if (!TrayIcons::instance().available()) {
        MsgBox(QStringLiteral("There is no tray currently available"));
        return;
    }
    Add_Tray_Icon();
    DoEvents();
    Change_Tip(shownTip());
}

void Weather::closeEvent(QCloseEvent* event)
{
    // While Unloading is 0, closing is refused and the window only hides; the position is stored
    // only at a real unload.
    if (form1().Unloading == 0) {
        event->ignore();
        hide();
        return;
    }
    storeWindowPosition(*this, kSection);
    QWidget::closeEvent(event);
}

void Weather::changeEvent(QEvent* event)
{
    // Every activation starts or restarts Timer1, refreshes the tip and records this window as
    // ShownWindow 2.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Timer1->start();
        Change_Tip(shownTip());
        program().ShownWindow = 2;
    }
    QWidget::changeEvent(event);
}

bool Weather::eventFilter(QObject* watched, QEvent* event)
{
    // Only releases count. Label2 and Image1[2] react to any button, Place only to the right one,
    // and the event always goes on to the base filter.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == Label2) {
            Label2_Click();
        } else if (watched == Image1[2]) {
            Image1_Click();
        } else if (watched == Place && mouse->button() == Qt::RightButton) {
            // PopupSlot tells the menu which station it acts on.
            program().PopupSlot = program().CurrentSlot;
            form1().ForUvWarn->popup(mouse->globalPosition().toPoint());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Weather::setTemperatureColor()
{
    setForeColor(Temp, temperatureColor(Temp->text(), program().RowsCelsius));
}

void Weather::showCurrentRow()
{
    Form1& main = form1();
    const int slot = program().CurrentSlot;
    Place->setText(main.Label2[slot]->text());
    Conditions->setText(main.Label3[slot]->text());
    Temp->setText(main.Label4[slot]->text());
    setTemperatureColor();
    DewPoint->setText(main.Label9[slot]->text());
    Wind->setText(QStringLiteral("Wind: ") + main.Label7[slot]->text());
}

void Weather::updateStationButtons()
{
    const int slot = program().CurrentSlot;
    const int last = lastWatchedSlot();
    // Example: with last = 3, slot 0 disables "<" and enables ">", and slot 3 does the reverse.
    // With an empty list (last = -1), both tests fail for slot 0.
    Command1[4]->setEnabled(slot > 0 && slot <= last);
    Command1[5]->setEnabled(slot < last);
}

bool Weather::stepStation(int Index, std::array<QPushButton*, 6>& buttons)
{
    ProgramState& state = program();
    Form1& main = form1();
    // Slot 9, the last of the ten rows, is an end as well as the list's last entry.
    const int last = form2().List3->count() - 1;
    if (Index == 5) {
        // The buttons passed in belong to whichever window asked, so that window shows the end of
        // the list.
        if (state.CurrentSlot == 9 || state.CurrentSlot == last) {
            buttons[5]->setEnabled(false);
            buttons[4]->setEnabled(true);
            return false;
        }
        // A next row with no place name stops the step and leaves the buttons as they are.
        if (main.Label2[state.CurrentSlot + 1]->text().isEmpty())
            return false;
        ++state.CurrentSlot;
    } else if (Index == 4) {
        if (state.CurrentSlot == 0 || main.Label2[state.CurrentSlot - 1]->text().isEmpty())
            return false;
        --state.CurrentSlot;
    } else {
        return false;
    }
    const int slot = state.CurrentSlot;
    // The lamp takes the colour of the station's lamp in the main window, so a lamp that is
    // blinking keeps its phase.
    setBackColor(Label1[0], backColor(main.S_Warning[slot]));
    main.Option1[slot]->setChecked(true);
    // Checking the main window's button and running its handler makes the main window follow the
    // new slot too.
    main.Option1_Click(slot);
    Place->setText(main.Label2[slot]->text());
    Conditions->setText(main.Label3[slot]->text());
    Temp->setText(main.Label4[slot]->text());
    DewPoint->setText(main.Label9[slot]->text());
    Wind->setText(main.Label7[slot]->text());
    // The colour is set after the text because temperatureColor reads it from the caption.
    setTemperatureColor();
    // While an update runs the windows say so; it shows the times when it ends.
    if (!state.UpdateRunning)
        showLastUpdate();
    Change_Tip(currentTip());
    return true;
}

void Weather::Command1_Click(int Index)
{
    // The buttons are refreshed only after a real step, because at an end stepStation has already
    // set them.
    if (stepStation(Index, Command1))
        updateStationButtons();
}

void Weather::Timer1_Timer()
{
    // Nobody sees the window: the tick does nothing, the timer runs on.
    const int kind = program().AnimKind;
    // An AnimKind other than 0 or 1 leaves both animations as they stand.
    if (!isVisible() || isMinimized() || (kind != 0 && kind != 1))
        return;
    Gif89a1[kind]->setVisible(true);
    Gif89a1[1 - kind]->setVisible(false);
    // Only the shown animation moves on, one frame a tick.
    Gif89a1[kind]->showNextFrame();
}

void Weather::Timer2_Timer()
{
    ProgramState& state = program();
    Form1& main = form1();
    Form2& options = form2();
    TrayIcons& tray = TrayIcons::instance();

    // Frames 0 to 3 show one per tick. When MailFrame passes 3 it wraps and MailCycles counts a
    // pass. Reaching 5 passes takes 17 ticks, about 8.5 s. Setting MailCycles to 6, as both click
    // handlers do, ends the animation on the next tick.
    if (GotMail) {
        Image1[2]->show();
        wethWind().Image1[22]->show();
        // The main window's panel 6 is shown once and takes the same tooltip.
        if (QLabel* mailPanel = main.panel(6); mailPanel->isHidden()) {
            mailPanel->show();
            mailPanel->setToolTip(Image1[2]->toolTip());
        }
        if (MailFrame > 3) {
            MailFrame = 0;
            ++MailCycles;
        }
        const QPixmap frame = options.Image1[MailFrame]->pixmap();
        Image1[2]->setPixmap(frame);
        tray.Tray_Mail(1, QString(), QIcon(frame));
        // The flag is cleared before playing, so the sound plays once per mail.
        if (PlayMailSound) {
            PlayMailSound = 0;
            Play_Sound(options.Combo4->currentText() + QStringLiteral(".wav"));
        }
        DoEvents();
        ++MailFrame;
        if (MailCycles >= 5) {
            MailFrame = 0;
            MailCycles = 0;
            // The indicator rests on frame 1 once the animation ends.
            Image1[2]->setPixmap(options.Image1[1]->pixmap());
            main.Option1_Click(state.CurrentSlot);
            GotMail = 0;
            DoEvents();
        }
    }

    const int slot = state.CurrentSlot;
    // The flag is cleared only after playing, so with Sound unchecked the warning sound waits and
    // plays once Sound is checked.
    if (main.Sound->isChecked() && state.WarnSound[slot]) {
        Play_Sound(options.Combo2->currentText() + QStringLiteral(".wav"));
        state.WarnSound[slot] = false;
    }

    // "Visual" decides whether the alert icon shows; once no alert is left
    // it goes, whatever "Visual" says.
    const int last = lastWatchedSlot();
    bool alert = false;
    // The scan stops at the first station with an alert.
    for (int i = 0; i <= last && !alert; ++i)
        alert = state.WarnFlag[i];
    if (!alert) {
        if (state.WarnIconShown) {
            tray.Tray_Delete(2);
            state.WarnIconShown = false;
        }
    } else if (main.Visual->isChecked() || state.WarnIconShown) {
        if (!state.WarnIconShown) {
            tray.Tray_Add(2, QStringLiteral("Weather Warning!"), QIcon(options.Image2[14]->pixmap()));
            state.WarnIconPhase = 0;
            state.WarnIconShown = true;
        }
        // An icon that does not blink, "Visual" unchecked included, rests on
        // its second picture.
        const bool blinks = main.Visual->isChecked() && options.Check8->isChecked();
        // A blinking icon alternates phase 1, 0, 1, and so on, showing Image2[15] first after it
        // is added. A steady icon stays on Image2[15].
        state.WarnIconPhase = blinks && state.WarnIconPhase == 1 ? 0 : 1;
        tray.Tray_Icon(2, QIcon(options.Image2[14 + state.WarnIconPhase]->pixmap()));
    }

    const ColorValue lamp = backColor(Label1[0]);
    // A lamp at any colour other than the two blink colours, button face for example, never starts
    // blinking here.
    const bool blinking =
        main.Visual->isChecked() && state.WarnFlag[slot] && (lamp == kBlinkDark || lamp == kBlinkBright);
    // Every lamp rests on bright red, so one that stopped blinking (its
    // station no longer shown, the alert acknowledged or "Visual" unchecked)
    // never stays dark; the one blinking then takes its next phase.
    for (QLabel* other : main.S_Warning) {
        if (backColor(other) == kBlinkDark)
            setBackColor(other, kBlinkBright);
    }
    if (lamp == kBlinkDark)
        setBackColor(Label1[0], kBlinkBright);
    if (blinking) {
        // The phase comes from the colour read before the reset loop: dark gives bright and bright
        // gives dark, so the lamp completes one blink per second of ticks.
        const ColorValue next = lamp == kBlinkDark ? kBlinkBright : kBlinkDark;
        setBackColor(Label1[0], next);
        setBackColor(main.S_Warning[slot], next);
        setForeColor(Label2, next);
        // The digital window's warning picture shows only on bright phases.
        wethWind().Image2->setVisible(next == kBlinkBright);
        if (Label2->text() != QLatin1String("Warning!"))
            Label2->setText(QStringLiteral("Warning!"));
    } else if (Label2->text() == QLatin1String("Warning!")) {
        Label2->clear();
        wethWind().Image2->hide();
    }
}

// Clearing both flags keeps the sound and the blinking from resuming. Both lamps rest on red,
// which is the bright blink colour, and MailCycles = 6 also ends any mail animation.
void Weather::Label2_Click()
{
    ProgramState& state = program();
    state.WarnFlag[state.CurrentSlot] = false;
    state.WarnSound[state.CurrentSlot] = false;
    setBackColor(Label1[0], kRed);
    setBackColor(form1().S_Warning[state.CurrentSlot], kRed);
    MailCycles = 6;
}

void Weather::Image1_Click()
{
    MailCycles = 6;
    // Pending events run before the indicator is cleared and hidden in this window, the digital
    // window and the main window's panel 6.
    DoEvents();
    Image1[2]->clear();
    Image1[2]->hide();
    wethWind().Image1[22]->hide();
    form1().panel(6)->hide();
}
