#include "update/station_search.h"

#include "pages/page_text.h"
#include "settings/string_routines.h"
#include "update/report_parser.h"
#include "update/roundup_layouts.h"

namespace {

bool holds(const QString& url, const QString& marker)
{
    return !marker.isEmpty() && url.contains(marker);
}

// Where a roundup page's search starts: at the state's zone-code prefix,
// its two letters (the two characters after the base in the URL) and "Z".
qsizetype zoneStart(const QString& page, const QString& slotUrl, const QString& roundupBase)
{
    const qsizetype base = roundupBase.isEmpty() ? -1 : slotUrl.indexOf(roundupBase);
    if (base < 0)
        return 0;
    const QString state = slotUrl.mid(base + roundupBase.size(), 2).toUpper();
    const qsizetype zone = page.indexOf(state + QLatin1Char('Z'));
    return zone < 0 ? 0 : zone;
}

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// The start of the line that holds `at`, when `at` lies in that line's name
// column; -1 when it lies further on. Only the name column is looked
// back over, so a long line costs no more than a short one.
qsizetype nameColumnLineStart(const QString& page, qsizetype at)
{
    qsizetype lineStart = at;
    while (lineStart > 0 && !isLineBreak(page[lineStart - 1])) {
        if (at - lineStart == kRoundupNameWidth)
            return -1;
        --lineStart;
    }
    return lineStart;
}

enum class NameMatch {
    None,       // not a row's name
    Alone,      // the row's name is the place
    LongerName, // the row's name ends with the place, after a blank
};

// How the place found at `at` stands in the name column of the row that
// begins at `lineStart`: only blanks follow it up to the sky column, and
// before it stand only blanks, or a longer name that it ends. A longer
// name leaves the column's last character blank, as the table's names do:
// a heading's words run on into the sky column ("SEATTLE, TACOMA, ...").
NameMatch nameMatch(const QString& page, qsizetype lineStart, qsizetype at, qsizetype length)
{
    const qsizetype skyColumn = lineStart + kRoundupNameWidth;
    if (at + length > skyColumn || skyColumn > page.size())
        return NameMatch::None;
    for (qsizetype i = at + length; i < skyColumn; ++i) {
        if (page[i] != QLatin1Char(' '))
            return NameMatch::None;
    }
    for (qsizetype i = lineStart; i < at; ++i) {
        if (page[i] != QLatin1Char(' '))
            return page[at - 1] == QLatin1Char(' ') && at + length < skyColumn ? NameMatch::LongerName
                                                                               : NameMatch::None;
    }
    return NameMatch::Alone;
}

} // namespace

qsizetype lineEnd(const QString& page, qsizetype from)
{
    for (qsizetype i = from; i < page.size(); ++i) {
        if (isLineBreak(page[i]))
            return i;
    }
    return -1;
}

// The Alaska table's name column is one wider than the state tables', so
// its rows pass the same test.
RoundupRow nextRoundupRow(const QString& page, const QString& place, qsizetype from, bool longerNames,
                          Qt::CaseSensitivity cs)
{
    qsizetype at = from < 0 ? -1 : page.indexOf(place, from, cs);
    while (at >= 0) {
        const qsizetype lineStart = nameColumnLineStart(page, at);
        if (lineStart >= 0) {
            const NameMatch match = nameMatch(page, lineStart, at, place.size());
            if (match == NameMatch::Alone || (longerNames && match == NameMatch::LongerName))
                return {lineStart, match == NameMatch::LongerName};
            // A place further on in the name column may still end it.
            at = page.indexOf(place, at + 1, cs);
        } else {
            // Past the name column: the next line.
            const qsizetype end = lineEnd(page, at);
            at = end < 0 ? -1 : page.indexOf(place, end + 1, cs);
        }
    }
    return {};
}

SearchMarkers programSearchMarkers()
{
    return {QStringLiteral("forecast.weather.gov/product.php?site=NWS&issuedby="), programSiteMarkers()};
}

namespace {

// A line shorter than this is a heading or an index line.
constexpr qsizetype kShortestLine = 27;

// The station's own row holds no readings: it says "NOT AVBL", or only
// blanks follow its name column.
bool holdsNoReadings(const QString& row)
{
    return saysNotAvailable(row) || QStringView(row).mid(kRoundupNameWidth).trimmed().isEmpty();
}

// The first row from `from` on whose name column holds the place alone or,
// when `longerNames`, ends a longer name with it, letters compared as `cs`
// says. A row that holds the place alone is the station's however short;
// a longer name's row shorter than a line is a heading, passed over.
StationSearch searchRoundup(const QString& page, const QString& place, qsizetype from, bool longerNames,
                            Qt::CaseSensitivity cs)
{
    StationSearch result;
    result.caseSensitivity = cs;
    for (qsizetype start = from;;) {
        const RoundupRow row = nextRoundupRow(page, place, start, longerNames, cs);
        if (row.lineStart < 0)
            return result;
        const qsizetype end = lineEnd(page, row.lineStart);
        if (end < 0) {
            result.status = StationSearch::NoLineEnd;
            return result;
        }
        const QString line = upperCopy(page.mid(row.lineStart, end - row.lineStart));
        if (!row.longerName || line.size() >= kShortestLine) {
            result.status = StationSearch::Found;
            result.position = static_cast<int>(row.lineStart) + 1;
            result.line = line;
            result.longerName = row.longerName;
            result.withoutReadings = !row.longerName && holdsNoReadings(line);
            return result;
        }
        start = end + 1;
    }
}

// A roundup table's row of the place, from `from` on: the row that holds
// the place alone, as spelled, then in another case; failing those, the
// row whose longer name ends with it, likewise. A row that never ends
// gives way to the next of these. (The search for longer names meets a row
// that holds the place alone only where that row never ends: the page's
// last line.)
StationSearch findRoundupRow(const QString& page, const QString& place, qsizetype from)
{
    StationSearch result;
    if (place.isEmpty())
        return result;
    for (const bool longerNames : {false, true}) {
        for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
            const StationSearch found = searchRoundup(page, place, from, longerNames, cs);
            if (found.status == StationSearch::Found)
                return found;
            if (found.status == StationSearch::NoLineEnd)
                result.status = StationSearch::NoLineEnd;
        }
    }
    return result;
}

// One search of a page of any other source from `from` on, letters
// compared as `cs` says.
StationSearch searchPage(const QString& page, const QString& slotUrl, const QString& place, qsizetype from,
                         const SiteMarkers& sites, Qt::CaseSensitivity cs)
{
    StationSearch result;
    result.caseSensitivity = cs;
    if (place.isEmpty())
        return result;
    const bool portal = isPortalPage(slotUrl, sites.portalHost, sites.portalFolder);
    bool stationAhead = holds(slotUrl, sites.decodedHourly); // a "Station" may still follow

    // The text before `top` counts as dropped: skipped short lines, or a
    // decoded list's header up to the first letter of its "Station".
    qsizetype top = 0;
    qsizetype start = from;
    for (;;) {
        qsizetype pos = page.indexOf(place, start, cs);
        if (pos < 0)
            return result;
        if (portal) {
            QString text = page;
            result.status = StationSearch::Found;
            result.position = static_cast<int>(pos) + 1;
            result.line = Strip_Tags(text);
            return result;
        }
        if (stationAhead) {
            const qsizetype station = page.indexOf(QLatin1String("Station"), top);
            if (station < 0)
                stationAhead = false;
            else
                top = station + 1;
            pos = page.indexOf(place, top, cs);
            if (pos < 0)
                return result;
        }
        const qsizetype end = lineEnd(page, pos);
        // The line starts with the blank before the place.
        if (pos > top && page[pos - 1] == QLatin1Char(' '))
            --pos;
        if (end < 0) {
            result.status = StationSearch::NoLineEnd;
            return result;
        }
        const QString line = upperCopy(page.mid(pos, end - pos));
        // A short line is a heading or an index line: everything up to its
        // end is dropped and the search starts again after it.
        top = start = end + 1;
        if (line.size() < kShortestLine)
            continue;
        result.status = StationSearch::Found;
        result.position = static_cast<int>(pos) + 1;
        result.line = line;
        return result;
    }
}

} // namespace

StationSearch findStationLine(const QString& page, const QString& slotUrl, const QString& place,
                              const SearchMarkers& markers)
{
    const qsizetype from = zoneStart(page, slotUrl, markers.roundupBase);
    if (isRoundupCode(siteCodeFor(slotUrl, markers.sites)))
        return findRoundupRow(page, place, from);
    const StationSearch asSpelled = searchPage(page, slotUrl, place, from, markers.sites, Qt::CaseSensitive);
    if (asSpelled.status != StationSearch::Missing)
        return asSpelled;
    return searchPage(page, slotUrl, place, from, markers.sites, Qt::CaseInsensitive);
}
