/*
 * Builds and runs the digital weather window: a fixed black window of glyph cells laid out from a
 * placement table, a stack of condition pictures, a wind animation, a warning picture and two
 * station-step buttons. All glyph drawing goes through setCellGlyph, which loads the pixmap for
 * program().DigitColorIndex and records each cell's glyph so cellGlyph can report it. Pick_Graphic
 * and DigitColorChange are built on it. Two timers start at construction: WindTimer steps the
 * animation frames, and Timer1 swaps wind and gust text through the shared program state. Mouse
 * releases reach the click handlers through eventFilter, and each activation redraws the current
 * station through Form1::Display_Digital.
 */
#include "mainwindow/digital_window.h"

#include "mainwindow/digit_glyphs.h"
#include "mainwindow/digital_display.h"
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "mainwindow/weather_window.h"
#include "mainwindow/window_position.h"
#include "options/options_dialog.h"
#include "platform/animation_frames.h"
#include "platform/plain_text.h"
#include "platform/twips.h"
#include "platform/color_values.h"
#include "settings/condition_pictures.h"
#include "settings/program_state.h"
#include "settings/string_routines.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>

namespace {

// Settings section under which the window position is restored at load and stored on the final
// close.
const QString kSection = QStringLiteral("DigitalStartUp");

// Cell placement: group origin (pixels), then the cell's offset from it
// and its width, in twips. Every cell is 375 twips high.
constexpr int kDigit = 195, kPoint = 90, kDegree = 120, kUnit = 285;
// x and y are pixels, while offset and width are twips converted at construction. Cell numbers do
// not follow display order: the dewpoint row runs 5, 4, 3 from left to right, which is why callers
// pass lists such as "050403".
struct CellPlace { int cell, x, y, offset, width; };
const CellPlace kCells[] = {
    {0, 8, 30, 0, kDigit}, {1, 8, 30, 180, kDigit}, {2, 8, 30, 360, kDigit}, {19, 8, 30, 540, kDegree},
    {5, 80, 30, 0, kDigit}, {4, 80, 30, 180, kDigit}, {3, 80, 30, 360, kDigit}, {20, 80, 30, 540, kDegree},
    {6, 152, 30, 0, kDigit}, {7, 152, 30, 180, kDigit}, {8, 152, 30, 360, kDigit}, {18, 152, 30, 540, kDigit},
    {25, 8, 64, 0, kDigit}, {24, 8, 64, 180, kDigit}, {23, 8, 64, 360, kDigit},
    {11, 80, 64, 0, kDigit}, {10, 80, 64, 180, kDigit}, {9, 80, 64, 360, kDigit}, {21, 80, 64, 540, kUnit},
    {12, 8, 98, 0, kDigit}, {13, 8, 98, 180, kDigit}, {14, 8, 98, 360, kPoint}, {15, 8, 98, 420, kDigit},
    {16, 8, 98, 600, kDigit}, {17, 8, 98, 780, kDigit},
    {31, 120, 98, 0, kDigit}, {30, 120, 98, 180, kDigit}, {29, 120, 98, 390, kPoint}, {28, 120, 98, 480, kDigit},
    {27, 120, 98, 660, kDigit},
};
constexpr int kCellHeight = 375;

// The condition picture, the wind animation and the station buttons stand in
// a column of their own right of the cells.
constexpr int kSide = 212;

} // namespace

WethWind::WethWind(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Corvane"));
    setFixedSize(kSide + 40, 160);
    setBackColor(this, 0x000000);
    // -1 records every cell as showing no glyph until DigitColorChange draws the first glyphs.
    cellGlyph_.fill(-1);

    Label1 = plainLabel(this);
    Label1->setGeometry(8, 6, 150, 18);
    setForeColor(Label1, 0xFFFFFF);
    // Label1, the cells and Image2 send mouse releases to eventFilter, which dispatches the click
    // handlers.
    Label1->installEventFilter(this);
    // Only item 6 of Label2 is placed and shown; the other items exist but stay hidden.
    for (int i = 0; i < 7; ++i) {
        Label2[i] = new QLabel(this);
        Label2[i]->hide();
    }
    Label2[6]->setGeometry(8, 130, 100, 16);
    Label2[6]->show();
    setForeColor(Label2[6], 0xFFFFFF);

    for (const CellPlace& p : kCells) {
        QLabel* cell = new QLabel(this);
        cell->setGeometry(p.x + twipsToPixels(p.offset), p.y, twipsToPixels(p.width), twipsToPixels(kCellHeight));
        cell->installEventFilter(this);
        Image1[p.cell] = cell;
    }
    // Cell 22 sits in the side column and starts hidden. setCellGlyph and clearCell skip it, and
    // Image1_Click hides it.
    Image1[22] = new QLabel(this);
    Image1[22]->setGeometry(kSide + 9, 130, 23, 20);
    Image1[22]->installEventFilter(this);
    Image1[22]->hide();

    Image2 = new QLabel(this);
    Image2->setGeometry(165, 6, 16, 16);
    Image2->setPixmap(conditionPicture(15, 16));
    Image2->installEventFilter(this);
    Image2->hide();

    // One label for each picture 1 to 13, all stacked at the same spot and hidden, so
    // showConditionPicture leaves at most one visible. Gif89a1[0] stays null.
    for (int n = 1; n <= 13; ++n) {
        Gif89a1[n] = new QLabel(this);
        Gif89a1[n]->setGeometry(kSide, 30, 32, 32);
        Gif89a1[n]->setPixmap(conditionPicture(digitalPictureDrawing(n), 32));
        Gif89a1[n]->hide();
    }
    windFrames_ = anemometerFrames(32);
    Gif89a2 = new QLabel(this);
    Gif89a2->setGeometry(kSide, 64, 32, 32);
    // With an empty frame list the label stays blank, and the timer below returns without doing
    // anything.
    if (!windFrames_.isEmpty())
        Gif89a2->setPixmap(windFrames_.first());
    WindTimer = new QTimer(this);
    WindTimer->setInterval(2000);
    // Frames advance only while the window is visible and wrap back to the first frame.
    // setWindDelay changes this timer's interval.
    connect(WindTimer, &QTimer::timeout, this, [this] {
        if (windFrames_.isEmpty() || !isVisible())
            return;
        windFrame_ = (windFrame_ + 1) % windFrames_.size();
        Gif89a2->setPixmap(windFrames_[windFrame_]);
    });
    WindTimer->start();

    Command1[4] = new QPushButton(QStringLiteral("<"), this);
    Command1[4]->setGeometry(kSide, 100, 16, 22);
    Command1[5] = new QPushButton(QStringLiteral(">"), this);
    Command1[5]->setGeometry(kSide + 17, 100, 16, 22);
    connect(Command1[4], &QPushButton::clicked, this, [this] { Command1_Click(4); });
    connect(Command1[5], &QPushButton::clicked, this, [this] { Command1_Click(5); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, &WethWind::Timer1_Timer);
    Timer1->start();

    // Form_Load comes last because DigitColorChange draws into cells that must already exist.
    Form_Load();
}

void WethWind::Form_Load()
{
    restoreWindowPosition(*this, kSection);
    DigitColorChange();
}

// Draws the glyph and records it. A cell outside 0 to 31, a missing label, cell 22 and a null
// pixmap are all ignored, leaving both the picture and the record unchanged.
void WethWind::setCellGlyph(int cell, int glyph)
{
    if (cell < 0 || cell > 31 || !Image1[cell] || cell == 22)
        return;
    const QPixmap pm = digitGlyph(program().DigitColorIndex, glyph);
    if (pm.isNull())
        return;
    Image1[cell]->setPixmap(pm);
    cellGlyph_[cell] = glyph;
}

// Uses the same cell checks as setCellGlyph, then records -1 for the cleared cell.
void WethWind::clearCell(int cell)
{
    if (cell < 0 || cell > 31 || !Image1[cell] || cell == 22)
        return;
    Image1[cell]->clear();
    cellGlyph_[cell] = -1;
}

// Redraws every cell's idle look in the current colour: the digit cells are blank and the fixed
// symbols (glyphs 13, 14, 15, 12 and 21) go back into their cells. The loop skips cell 14 so it
// gets glyph 12 rather than a blank.
void WethWind::DigitColorChange()
{
    for (int c = 0; c <= 17; ++c)
        if (c != 14)
            setCellGlyph(c, GlyphBlank);
    setCellGlyph(19, 13);
    setCellGlyph(20, 13);
    setCellGlyph(21, 15);
    setCellGlyph(18, 14);
    setCellGlyph(14, 12);
    setCellGlyph(29, 21);
    for (int c : {23, 24, 25, 27, 28, 30, 31})
        setCellGlyph(c, GlyphBlank);
}

// The k-th character goes to the k-th two-digit group. Groups beyond the text, groups that do not
// parse as numbers and an odd trailing digit are skipped. For example, " G " on "252423" puts a
// blank in cell 25, glyph 28 in cell 24 and a blank in cell 23. The result is true in every case.
bool WethWind::Pick_Graphic(const QString& text, const QString& cells)
{
    int k = 0;
    for (int i = 0; i + 1 < cells.size(); i += 2, ++k) {
        bool ok = false;
        const int cell = cells.mid(i, 2).toInt(&ok);
        if (!ok || k >= text.size())
            continue;
        const int glyph = digitGlyphFor(text.at(k));
        if (glyph >= 0)
            setCellGlyph(cell, glyph);
    }
    return true;
}

// Picture 0, or any number outside 1 to 13, hides every picture.
void WethWind::showConditionPicture(int n)
{
    for (int i = 1; i <= 13; ++i)
        Gif89a1[i]->setVisible(i == n);
}

void WethWind::showNoStation()
{
    Label1->clear();
    showConditionPicture(0);
    DigitColorChange();
    Split_Wind(QString()); // no gust to flash either
    if (!program().UpdateRunning)
        Label2[6]->clear();
}

void WethWind::setWindDelay(int ms)
{
    WindTimer->setInterval(ms);
}

// Runs on each activation. It restarts the compact window's timer, records window 3 as the one
// last shown and redraws the current station. Both step buttons are enabled here whatever the slot
// is.
void WethWind::Form_Activate()
{
    Weather& small = weather();
    small.Timer1->start();
    small.Change_Tip(small.currentTip());
    program().ShownWindow = 3;
    form1().Display_Digital();
    Command1[4]->setEnabled(true);
    Command1[5]->setEnabled(true);
}

// Nothing changes unless stepStation reports a step. Then the buttons of both windows are set:
// previous is off at slot 0, and next is off at the last listed station or at slot 9, except at
// slot 0. For example, with three stations at slot 2, previous is on and next is off.
void WethWind::Command1_Click(int Index)
{
    Weather& small = weather();
    if (!small.stepStation(Index, Command1))
        return;
    const int slot = program().CurrentSlot;
    const int last = form2().List3->count() - 1;
    const bool first = slot == 0;
    const bool lastOne = slot == last || slot == 9;
    for (auto* buttons : {&small.Command1, &Command1}) {
        (*buttons)[4]->setEnabled(!first);
        (*buttons)[5]->setEnabled(first || !lastOne);
    }
    form1().Display_Digital();
}

// Swaps the wind cells on each tick. If GustShowing is set, direction and speed come back;
// otherwise " G " and the gust value replace them. Nothing happens while the gust or the speed is
// empty.
void WethWind::Timer1_Timer()
{
    ProgramState& state = program();
    if (state.WindGust.isEmpty() || state.WindSpeed.isEmpty())
        return;
    if (state.GustShowing) {
        state.GustShowing = 0;
        Pick_Graphic(state.WindDir, QStringLiteral("252423"));
        Pick_Graphic(state.WindSpeed, QStringLiteral("111009"));
    } else {
        state.GustShowing = -1;
        Pick_Graphic(QStringLiteral(" G "), QStringLiteral("252423"));
        Pick_Graphic(state.WindGust, QStringLiteral("111009"));
    }
}

// Acknowledges the current station's warning. It clears the station's flag and sound, gives the
// compact window's label and the main table's warning cell the colour 0x0000FF, and hides the
// warning picture.
void WethWind::Image2_Click()
{
    ProgramState& state = program();
    const int slot = state.CurrentSlot;
    state.WarnFlag[slot] = false;
    state.WarnSound[slot] = false;
    setBackColor(weather().Label1[0], 0x0000FF);
    setBackColor(form1().S_Warning[slot], 0x0000FF);
    Image2->hide();
}

// A click on any cell hides the compact window's Image1[2], cell 22 here and the main window's
// panel 6 when that panel exists. The index is not used.
void WethWind::Image1_Click(int)
{
    Weather& small = weather();
    small.Image1[2]->clear();
    small.Image1[2]->hide();
    Image1[22]->hide();
    if (QLabel* mail = form1().panel(6))
        mail->hide();
}

// A right-button release records the current slot as PopupSlot, then opens the information menu at
// the cursor if the menu exists and the window is visible.
void WethWind::Label1_MouseUp(Qt::MouseButton Button, const QPoint& at)
{
    if (Button != Qt::RightButton)
        return;
    program().PopupSlot = program().CurrentSlot;
    if (form1().ForUvWarn && isVisible())
        form1().ForUvWarn->popup(at);
}

// While Unloading is 0, a close only hides the window. During shut-down the position is stored and
// the close goes through.
void WethWind::closeEvent(QCloseEvent* event)
{
    if (form1().Unloading == 0) {
        event->ignore();
        hide();
        return;
    }
    storeWindowPosition(*this, kSection);
    QWidget::closeEvent(event);
}

void WethWind::changeEvent(QEvent* event)
{
    // Only gaining activation runs Form_Activate, before the base class handles the event.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    QWidget::changeEvent(event);
}

bool WethWind::eventFilter(QObject* watched, QEvent* event)
{
    // Only mouse releases are dispatched, chosen by which label received them. Every event is then
    // handed to the base filter.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == Label1) {
            Label1_MouseUp(mouse->button(), mouse->globalPosition().toPoint());
        } else if (watched == Image2) {
            Image2_Click();
        } else {
            for (int i = 0; i < 32; ++i)
                if (watched == Image1[i] && Image1[i]) {
                    Image1_Click(i);
                    break;
                }
        }
    }
    return QWidget::eventFilter(watched, event);
}
