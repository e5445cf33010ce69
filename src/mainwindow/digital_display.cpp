/*
 * Turns the caption texts of the current station's row in the main table into fixed-width strings
 * and glyph codes, then has Form1::Display_Digital write them into the WethWind cells. Each free
 * helper shapes one kind of reading. digitalReading, digitalDewpoint and digitalHumidity pad
 * numbers to three characters. digitalPressure splits pressure into two halves plus a trend glyph
 * and a point flag. digitalTime blanks a leading zero, and digitalConditionPicture maps a
 * condition word to a picture number that digitalPictureDrawing maps to a drawing. Display_Digital
 * passes each string to Pick_Graphic with a string of two-digit cell numbers, in the order the
 * characters fill the cells.
 */
#include "mainwindow/digital_display.h"

#include "mainwindow/digit_glyphs.h"
#include "mainwindow/digital_window.h"
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "platform/number_formats.h"
#include "platform/plain_text.h"
#include "platform/waits.h"
#include "settings/program_state.h"
#include "settings/string_routines.h"
#include "update/report_processing.h"

#include <QAction>
#include <QLabel>
#include <QStringList>
#include <cmath>

// Maps one display character to its glyph index: digits give 0 to 9 and the listed symbols give
// their fixed indices. -1 means the character has no glyph, and Pick_Graphic then leaves that cell
// as it was.
int digitGlyphFor(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    switch (c.unicode()) {
    case '+': return 10;
    case '.': return 12;
    case 'N': return 17;
    case 'S': return 18;
    case 'E': return 19;
    case 'W': return 20;
    case ':': return 21;
    case '-': return 22;
    case ' ': return 23;
    case 'V': return 25;
    case 'R': return 26;
    case 'B': return 27;
    case 'G': return 28;
    default: return -1;
    }
}

namespace {

// Reads the number at the start of the caption. A whole value goes through numberForm as an
// integer with surrounding blanks trimmed. A value with a fraction keeps QString::number's form,
// so 72.5 stays "72.5".
QString numberText(const QString& caption)
{
    const double v = leadingNumber(caption);
    if (v == std::floor(v))
        return numberForm(static_cast<long long>(v)).trimmed();
    return QString::number(v);
}

// Right-aligns a short reading to three characters: "7" becomes "  7" and "42" becomes " 42". A
// one-digit negative such as "-5" becomes "-05", so the sign takes the first cell. Longer texts
// such as "-12" or "101" pass unchanged.
QString padded(const QString& t)
{
    if (t.startsWith(QLatin1Char('-')) && t.size() == 2)
        return QStringLiteral("-0") + t.right(1);
    if (t.size() == 1)
        return QStringLiteral("  ") + t;
    if (t.size() == 2)
        return QLatin1Char(' ') + t;
    return t;
}

} // namespace

QString digitalReading(const QString& caption)
{
    return padded(numberText(caption));
}

QString digitalDewpoint(const QString& caption)
{
    // An empty or "MM" dewpoint shows three blank cells instead of a number.
    if (caption.isEmpty() || caption == QLatin1String("MM"))
        return QStringLiteral("   ");
    return digitalReading(caption);
}

QString digitalHumidity(const QString& caption)
{
    // A humidity that rounds to 0 shows three blank cells rather than a zero.
    if (roundHalfEven(leadingNumber(caption)) == 0)
        return QStringLiteral("   ");
    const QString t = numberText(caption);
    if (t.startsWith(QLatin1Char('-')) && t.size() < 3)
        return QStringLiteral("-0") + t.right(1);
    return padded(t);
}

// Chooses the wind animation's frame interval in milliseconds from the rounded wind speed, so
// faster wind gives a shorter delay. Zero or negative speeds get 2000 ms, a speed of 15 falls in
// the 11 to 20 band and gets 40 ms, and anything above 70 gets 5 ms.
int windFrameDelay(int v)
{
    if (v <= 0) return 2000;
    if (v <= 5) return 100;
    if (v <= 10) return 70;
    if (v <= 20) return 40;
    if (v <= 30) return 30;
    if (v <= 40) return 25;
    if (v <= 50) return 20;
    if (v <= 60) return 15;
    if (v <= 70) return 10;
    return 5;
}

// Compares the whole upper-cased caption with each group's words and returns that group's picture
// number. Only exact matches count, so "LIGHT SNOW", which is not listed, falls through.
int digitalConditionPicture(const QString& caption)
{
    struct Group { int n; QStringList words; };
    static const Group groups[] = {
        {1, {"SUNNY", "CLEAR", "FAIR", "FINE"}},
        {2, {"PTCLOUDY", "MOSUNNY", "PTSUNNY", "PARTLYCLDY", "MOSTLYCLEAR", "PTCLDY", "PARTLY CLOUDY"}},
        {4, {"CLOUDY"}},
        {10, {"FOG", "HAZE", "SMOKE"}},
        {5, {"DRIZZLE", "DRZL/FOG", "FREEZING FOG", "ICECRYSTALS/FOG", "LGT RAIN", "SHOWER", "SHOWERS",
             "LIGHT RAIN", "RAIN/FOG"}},
        {6, {"HVY RAIN", "RAIN"}},
        {9, {"SNOW", "SNOW/FOG", "BLOWING SNOW", "BLOWINGSNOW", "SNOW/FREEZINGFO"}},
        {8, {"LGT SNOW", "FLURRIES"}},
        {7, {"TSTORMS", "TSTM", "TSHWR", "HEAVY THUNDERSTORM"}},
        {3, {"OVERCAST", "MOSTLY CLOUDY", "MOCLDY", "MOSTLYCLDY", "MOCLOUDY"}},
        {13, {"SNOW  RAIN", "SNOWSHWR"}},
    };
    const QString word = caption.toUpper();
    for (const Group& g : groups)
        if (g.words.contains(word))
            return g.n;
    // Any unlisted condition, an empty caption included, gives picture 12.
    return 12;
}

int digitalPictureDrawing(int picture)
{
    // Day drawings: 0 sunny, 1 partly cloudy, 2 cloudy, 3 rain, 4 drizzle,
    // 5 fog, 6 snow, 7 thunderstorm, 8 showers, 9 light snow, 10 rain and
    // snow, 11 mostly cloudy; 12 an unknown condition. Picture 11 has no
    // words of its own and shows the showers.
    static const int drawings[14] = {12, 0, 1, 11, 2, 4, 3, 7, 9, 6, 5, 8, 12, 10};
    // Pictures outside 1 to 13, including 0, get drawing 12, the same as picture 12 itself. For
    // example, picture 3 gives drawing 11.
    return picture >= 1 && picture <= 13 ? drawings[picture] : 12;
}

// A trailing R, F or S is turned into a trend glyph and removed before the split. For example,
// "30.12R" gives trend 10, first "30", last "12" and point true. "998" gives first " 9", last "98"
// and point false. An empty or "NR" caption gives four blanks, no point and a blank trend.
PressureCells digitalPressure(const QString& c)
{
    PressureCells out{QString(), QString(), GlyphBlank, false};
    QString p;
    if (c.isEmpty() || c == QLatin1String("NR")) {
        p = QStringLiteral("    ");
    } else {
        const QChar last = c.back();
        p = c;
        if (last == QLatin1Char('R')) out.trendGlyph = 10;
        else if (last == QLatin1Char('F')) out.trendGlyph = 11;
        else if (last == QLatin1Char('S')) out.trendGlyph = 24;
        if (out.trendGlyph != GlyphBlank)
            p.chop(1);
    }
    out.first = p.size() < 4 ? QLatin1Char(' ') + p.left(1) : p.left(2);
    out.last = p.right(2);
    out.point = p.contains(QLatin1Char('.'));
    return out;
}

// A leading zero in the hour is blanked, so "09:45" shows " 9:45". An empty time shows only the
// colon between blank cells.
QString digitalTime(const QString& lastUpdate)
{
    if (lastUpdate.isEmpty())
        return QStringLiteral("  :  ");
    if (lastUpdate.startsWith(QLatin1Char('0')))
        return QLatin1Char(' ') + lastUpdate.mid(1);
    return lastUpdate;
}

void Form1::Display_Digital()
{
    WethWind& w = wethWind();
    // Events run while the picture changes, the window meanwhile disabled
    // (turning its redrawing off instead leaves a window shown in that pass
    // unpainted for good). A click elsewhere among those events may choose
    // another station; the drawing then starts again, so it always ends on
    // the station that is current.
    int slot = -1;
    // slot starts at -1 so the body runs at least once. The loop ends only after a pass in which
    // CurrentSlot did not change during DoEvents.
    while (slot != program().CurrentSlot) {
        slot = program().CurrentSlot;
        // An out-of-range slot, or one without a place label, leaves the window as it was.
        if (slot < 0 || slot > 9 || !Label2[slot])
            return;
        // A slot past the last watched station clears the window through showNoStation instead of
        // drawing.
        if (slot > lastWatchedSlot()) {
            w.showNoStation();
            return;
        }
        w.Label1->setText(Label2[slot]->text());
        // The picture is redrawn on every pass, so a station chosen during DoEvents gets its own
        // picture on the next pass.
        w.showConditionPicture(digitalConditionPicture(Label3[slot]->text()));
        w.setEnabled(false);
        DoEvents();
        w.setEnabled(true);
    }
    const QString condition = Label3[slot]->text();
    // The tooltip goes on the picture label that showConditionPicture just left visible. It joins
    // the condition with the Label9 text.
    w.Gif89a1[digitalConditionPicture(condition)]->setToolTip(
        plainToolTip(condition + QStringLiteral(", ") + Label9[slot]->text()));

    // The padded reading fills cells 0, 1 and 2 in order, so " 72" puts a blank in cell 0, 7 in
    // cell 1 and 2 in cell 2. The dewpoint cells run 5, 4, 3 because cell 5 is the leftmost of
    // that group.
    w.Pick_Graphic(digitalReading(Label4[slot]->text()), QStringLiteral("000102"));
    w.Pick_Graphic(digitalDewpoint(Label5[slot]->text()), QStringLiteral("050403"));
    w.Pick_Graphic(digitalHumidity(Label6[slot]->text()), QStringLiteral("060708"));

    // The wind direction and speed drawn next are read from program state after Split_Wind has
    // handled the wind caption.
    Split_Wind(Label7[slot]->text());
    w.Pick_Graphic(program().WindDir, QStringLiteral("252423"));
    w.Pick_Graphic(program().WindSpeed, QStringLiteral("111009"));
    // The animation speed follows the wind speed, so "15" gives 40 ms per frame.
    w.setWindDelay(windFrameDelay(roundHalfEven(leadingNumber(program().WindSpeed))));

    // Cell 21 gets glyph 16 when TempD[1] exists and is checked, and glyph 15 otherwise.
    const bool metric = TempD[1] && TempD[1]->isChecked();
    w.setCellGlyph(21, metric ? 16 : 15);

    // The pressure caption loses its blanks in the table as well.
    QString pressure = Label8[slot]->text();
    // The blanks must go before digitalPressure runs, because it counts characters to decide where
    // the split falls.
    pressure.remove(QLatin1Char(' '));
    Label8[slot]->setText(pressure);
    const PressureCells pc = digitalPressure(pressure);
    w.setCellGlyph(17, pc.trendGlyph);
    // Pressure fills cells 12 and 13, then 15 and 16. Cell 14 between them holds the point glyph
    // or is cleared.
    w.Pick_Graphic(pc.first, QStringLiteral("1213"));
    w.Pick_Graphic(pc.last, QStringLiteral("1516"));
    if (pc.point)
        w.setCellGlyph(14, 12);
    else
        w.clearCell(14);

    // The five time characters go to cells 31 and 30 for the hour, 29 for the colon, and 28 and 27
    // for the minutes.
    w.Pick_Graphic(digitalTime(shownReadingsTime()), QStringLiteral("3130292827"));
    // An update says "Updating..." there until it has ended.
    if (!program().UpdateRunning)
        w.Label2[6]->setText(shownReadingsState());
}
