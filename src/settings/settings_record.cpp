/*
 * Moves the settings between the controls that hold them and the two places they are kept: the
 * CRVN.ini file in the program folder and the settings store. The controls are in the options
 * dialog, the main window's menus, the compact window's animation timer and the about window's
 * version label. Load_Settings first puts defaults into the controls, then parses the file and, if
 * it is accepted, applies the menu choices before the dialog controls. Save_Settings reads a
 * SettingsRecord from the controls, stops if settingsRefusal objects, and composes file lines and
 * store values from the record. writeSettings then writes the file and the store as one set, so
 * that a failure leaves the two matching where it can.
 */
#include "settings/settings_record.h"

#include "mainwindow/about_window.h"
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "mainwindow/weather_window.h"
#include "options/options_dialog.h"
#include "platform/file_writes.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "platform/user_dialogs.h"
#include "settings/icon_definitions.h"
#include "settings/program_state.h"
#include "settings/settings_file.h"
#include "settings/station_urls.h"
#include "settings/version.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>

namespace {

QString settingsFilePath()
{
    return programPath(QStringLiteral("CRVN.ini"));
}

std::array<QAction*, 13> menuFlagHolders(Form1& main)
{
    // recordFromHolders and applyMenuChoices both index menuFlags by position in this array, so
    // its order must stay the same as the record's and the parser's.
    return {main.Visual, main.Sound, main.AOT, main.CheckAlternate, main.MinWeat, main.AllWeat,
            main.DigWeat, main.Auto, main.Manual, main.TheAnimation[0], main.TheAnimation[1],
            main.IgnoreWarnings, main.IgnoreUV};
}

template <size_t N>
int chosenOption(const std::array<QRadioButton*, N>& options)
{
    // Only the first N-1 buttons are tested, so the last index is returned whenever none of those
    // is checked. For example, with three buttons and none checked, the result is 2.
    for (size_t i = 0; i + 1 < N; ++i)
        if (options[i]->isChecked())
            return static_cast<int>(i);
    return static_cast<int>(N - 1);
}

template <size_t N>
void chooseOption(const std::array<QRadioButton*, N>& options, int index)
{
    // An index out of range is ignored, and the current choice stays.
    if (index >= 0 && index < static_cast<int>(N))
        options[static_cast<size_t>(index)]->setChecked(true);
}

// Reads the record from the windows that hold it.
SettingsRecord recordFromHolders()
{
    Form2& options = form2();
    Form1& main = form1();
    SettingsRecord record;
    record.version = about().lblVersion->text();
    for (int i = 0; i < options.List3->count(); ++i) {
        const QListWidgetItem* item = options.List3->item(i);
        // Each watch-list item's check mark is stored as whether that entry is logged.
        record.watchList.append({item->text(), item->checkState() == Qt::Checked});
    }
    record.interval = options.Combo1->currentIndex();
    const auto flags = menuFlagHolders(main);
    for (size_t i = 0; i < flags.size(); ++i)
        record.menuFlags[i] = flags[i]->isChecked();
    record.animationStep = weather().Timer1->interval();
    record.whichOption1 = chosenOption(options.Option1);
    record.whichOption2 = chosenOption(options.Option2);
    record.proxyServer = options.Text1[0]->text();
    record.proxyPort = options.Text1[1]->text();
    record.zipCode = options.Text2->text();
    // The dialog's check boxes are stored as 1 or 0, while the menu flags stay bool.
    record.logFile = options.Check2->isChecked() ? 1 : 0;
    record.separateLogFile = options.Check3->isChecked() ? 1 : 0;
    record.compressed = options.Check4->isChecked() ? 1 : 0;
    record.disScroll = main.DisScroll->isChecked();
    record.ckMail = main.CkMail[0]->isChecked();
    record.colorSettings = options.Check5->isChecked() ? 1 : 0;
    record.textColor = backColor(options.Label2[3]);
    record.backColor = backColor(options.Label2[4]);
    record.alertSound = options.Combo2->currentText();
    record.mailSound = options.Combo4->currentText();
    record.fahrenheit = main.TempD[0]->isChecked();
    record.celsius = main.TempD[1]->isChecked();
    return record;
}

void resetSoundList(QComboBox* combo)
{
    combo->clear();
    // "(none)" is always index 0, and selectSound starts its search after it, so a sound name that
    // is not found leaves no sound chosen.
    combo->addItem(QStringLiteral("(none)"));
    combo->setCurrentIndex(0);
}

// Selects the first sound (after "(none)") whose name matches exactly.
void selectSound(QComboBox* combo, const QString& name)
{
    for (int i = 1; i < combo->count(); ++i) {
        if (combo->itemText(i) == name) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

QStringList soundNames()
{
    QDir sounds(programPath(QStringLiteral("Sounds")));
    QStringList names;
    const QStringList files = sounds.entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files)
        names << file.left(file.size() - 4);
    return names;
}

void setDialogDefaults(Form2& options)
{
    options.Combo1->setCurrentIndex(0);
    resetSoundList(options.Combo2);
    resetSoundList(options.Combo4);
    options.Combo3->setCurrentIndex(0);
    options.selectOption2(0);
    for (const QString& name : soundNames()) {
        options.Combo2->addItem(name);
        // Both sound lists get the same names in the same order, after "(none)".
        options.Combo4->addItem(name);
    }
}

void setMenuDefaults(Form1& main)
{
    weather().Timer1->setInterval(25);
    main.TheAnimation[0]->setChecked(true);
    main.TheAnimation[1]->setChecked(false);
    // TempD[0] is the unit that recordFromHolders saves as fahrenheit, so it is the default.
    main.TempD[0]->setChecked(true);
    main.TempD[1]->setChecked(false);
}

void setChecked(QCheckBox* box, const std::optional<int>& value)
{
    // A stored value other than 0 or 1 leaves the box as it was.
    if (value && (*value == 0 || *value == 1))
        box->setChecked(*value == 1);
}

void setChecked(QAction* item, const std::optional<bool>& value)
{
    if (value)
        item->setChecked(*value);
}

void setText(QLineEdit* edit, const std::optional<QString>& value)
{
    if (value)
        edit->setText(*value);
}

void buildUrlsWhenWatching(Form2& options, Form1& main)
{
    // Build_URLs gets whether the second unit (celsius) is chosen. With an empty watch list, there
    // is nothing to build.
    if (options.List3->count() > 0)
        Build_URLs(main.TempD[1]->isChecked());
}

// The animation that the file's step stands for, when it stands for one.
std::optional<AnimationChoice> loadedAnimation(const LoadedSettings& loaded)
{
    if (!loaded.hasAnimationLine)
        return std::nullopt;
    // A file without an animation line, or with a step that matches no animation, changes neither
    // the animation kind nor its speed.
    return animationForStep(loaded.animationNumber);
}

// The main window's menu choices and what follows from them: the kind of
// animation and its timer.
void applyMenuChoices(const LoadedSettings& loaded, Form1& main)
{
    const auto flags = menuFlagHolders(main);
    for (size_t i = 0; i < flags.size(); ++i)
        setChecked(flags[i], loaded.menuFlags[i]);
    // The timer interval is set before AnimKind, so a file that gives both leaves the timer at the
    // file's value.
    if (loaded.timerInterval)
        weather().Timer1->setInterval(*loaded.timerInterval);
    if (const auto animation = loadedAnimation(loaded))
        program().AnimKind = animation->kind;
    setChecked(main.DisScroll, loaded.disScroll);
    setChecked(main.CkMail[0], loaded.ckMail);
    setChecked(main.TempD[0], loaded.fahrenheit);
    setChecked(main.TempD[1], loaded.celsius);
}

// The options dialog's controls, in file order. The animation speed sets the
// timer for the kind of animation in use.
void applyDialogControls(const LoadedSettings& loaded, Form2& options)
{
    if (loaded.interval) {
        // The interval index is used only when minutesForInterval knows it. Otherwise, both the
        // combo box and UpdateInterval keep their current values.
        if (const auto minutes = minutesForInterval(*loaded.interval)) {
            options.Combo1->setCurrentIndex(*loaded.interval);
            program().UpdateInterval = *minutes;
        }
    }
    if (const auto animation = loadedAnimation(loaded))
        options.Combo3->setCurrentIndex(animation->speedIndex);

    if (loaded.whichOption1)
        chooseOption(options.Option1, *loaded.whichOption1);
    if (loaded.whichOption2)
        options.selectOption2(*loaded.whichOption2);
    setText(options.Text1[0], loaded.proxyServer);
    setText(options.Text1[1], loaded.proxyPort);
    setText(options.Text2, loaded.zipCode);
    setChecked(options.Check2, loaded.logFile);
    setChecked(options.Check3, loaded.separateLogFile);
    setChecked(options.Check4, loaded.compressed);
    setChecked(options.Check5, loaded.colorSettings);
    if (loaded.textColor)
        setBackColor(options.Label2[3], *loaded.textColor);
    if (loaded.backColor)
        setBackColor(options.Label2[4], *loaded.backColor);
    // The loaded colours reach the station columns only when Check5 (own colours) is checked;
    // otherwise, only the two colour labels change.
    if (options.Check5->isChecked()) {
        Set_ForeColors(backColor(options.Label2[3]));
        Set_BackColors(backColor(options.Label2[4]));
    }

    if (loaded.alertSound)
        selectSound(options.Combo2, *loaded.alertSound);
    if (loaded.mailSound)
        selectSound(options.Combo4, *loaded.mailSound);
}

// Moves what the file held into the holders that the load fills: the menu
// choices first, as the animation speed's timer follows the kind chosen.
void applyLoaded(const LoadedSettings& loaded, SettingsScope scope, Form2& options, Form1& main)
{
    for (const LoadedEntry& entry : loaded.watchList)
        addWatchEntry(options.List3, entry.text, entry.logIt.value_or(false));
    // A file that ended inside the watch list gives only its entries. The menus and dialog keep
    // the defaults that Load_Settings set, but the URLs are still rebuilt.
    if (!loaded.endedInWatchList) {
        // Menu choices are applied only for SettingsScope::Everything, matching setMenuDefaults in
        // Load_Settings.
        if (scope == SettingsScope::Everything)
            applyMenuChoices(loaded, main);
        applyDialogControls(loaded, options);
    }
    buildUrlsWhenWatching(options, main);
}

QString notSavedText(const QString& file, const QString& error)
{
    return QStringLiteral("Your settings could not be saved to %1 (%2).\n"
                          "The settings saved before are unchanged.")
        .arg(QDir::toNativeSeparators(file), error);
}

// Why a save failed (an empty text when it did not), and whether the store
// holds the new values all the same.
struct SaveFailure {
    QString text;
    bool storeSaved = false;
};

// Writes the settings file and the store's values as one set: the file's new
// bytes wait beside it until the store is written, and the store is put back
// when the file then cannot be replaced.
SaveFailure writeSettings(const QStringList& fileLines, const QList<StoreValue>& storeValues)
{
    const QString file = settingsFilePath();
    QString error;
    PendingFileWrite settingsFile(file, encodeLines(fileLines));
    // The new file bytes are only staged here. If staging fails, neither the file nor the store
    // has changed.
    if (!settingsFile.ready(&error))
        return {notSavedText(file, error)};
    // Takes the store's current values for the same keys before writing, so they can be put back.
    // If that read or the write fails, the file is left untouched.
    const auto storedBefore = storedValues(storeValues, &error);
    if (!storedBefore || !SaveSettings(storeValues, &error))
        return {notSavedText(settingsStorePath(), error)};
    if (settingsFile.commit(&error))
        return {};
    // The file could not be replaced, so the store is put back and both keep the settings saved
    // before.
    if (restoreSettings(*storedBefore))
        return {notSavedText(file, error)};
    // The store could not be put back: it holds the new values while the file holds the old ones,
    // and storeSaved tells the caller so.
    return {QStringLiteral("Your settings were saved to %1, but not to %2 (%3), which still holds the settings "
                           "saved before.")
                .arg(QDir::toNativeSeparators(settingsStorePath()), QDir::toNativeSeparators(file), error),
            true};
}

// Saves the holders' settings: why they could not be saved, if they could not.
SaveFailure saveHeldSettings(const QList<StoreValue>& alsoStored)
{
    const QString refusal = settingsRefusal(recordFromHolders());
    // The refusal is checked before any control or colour changes.
    if (!refusal.isEmpty())
        return {refusal};
    Form2& options = form2();
    // Without own colours, the colour labels are reset to the defaults so that the record saves
    // those.
    if (!options.Check5->isChecked()) {
        setBackColor(options.Label2[4], kPaleCyan);
        setBackColor(options.Label2[3], kButtonTextColor);
    }
    // The record is read again because the colour labels may have just changed.
    const SettingsRecord record = recordFromHolders();
    Set_ForeColors(record.textColor);
    Set_BackColors(record.backColor);

    const SettingsOutput output = composeSettings(record);
    QList<StoreValue> storeValues;
    for (const auto& [key, value] : output.storeValues)
        storeValues.append({QStringLiteral("Settings"), key, value});
    return writeSettings(output.fileLines, storeValues + alsoStored);
}


} // namespace

void addWatchEntry(QListWidget* list, const QString& text, bool logIt)
{
    // The list takes ownership of the item and shows its check box.
    auto* item = new QListWidgetItem(text, list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(logIt ? Qt::Checked : Qt::Unchecked);
}

bool Save_Reg(const QString& key, const QString& value, QString* error)
{
    // Writes one value under "Settings" on its own, without touching the file.
    return SaveSettings({{QStringLiteral("Settings"), key, value}}, error);
}

void reportStoreNotSaved(const QString& error)
{
    MsgBox(notSavedText(settingsStorePath(), error), MsgButtons::Ok, MsgIcon::Exclamation);
}

bool Set_ForeColors(ColorValue color)
{
    for (auto* column : form1().stationColumns())
        for (QLabel* label : *column)
            setForeColor(label, color);
    // Always returns true.
    return true;
}

bool Set_BackColors(ColorValue color)
{
    for (auto* column : form1().stationColumns())
        for (QLabel* label : *column)
            setBackColor(label, color);
    return true;
}

QStringList savableWatchEntries(const QStringList& entries)
{
    QStringList savable;
    QString refusal;
    for (const QString& entry : entries) {
        const QString reason = unsavableWatchEntryReason(entry);
        // Every unsavable entry is dropped, but only the first one is named. For example, with
        // entries A (valid), B and C (both refused), the result is [A] and the message names B.
        if (reason.isEmpty())
            savable << entry;
        else if (refusal.isEmpty())
            refusal = QStringLiteral("\"%1\" cannot be added to the watch list: %2.").arg(entry, reason);
    }
    if (!refusal.isEmpty())
        MsgBox(refusal, MsgButtons::Ok, MsgIcon::Exclamation);
    return savable;
}

bool Save_Settings(const QList<StoreValue>& alsoStored, const SaveFailureNotes& notes)
{
    const SaveFailure failure = saveHeldSettings(alsoStored);
    if (failure.text.isEmpty())
        return true;
    // The caller's note is chosen by whether the store already holds the new values.
    MsgBox(failure.text + (failure.storeSaved ? notes.storeSaved : notes.nothingSaved), MsgButtons::Ok,
           MsgIcon::Exclamation);
    return false;
}

void Load_Settings(SettingsScope scope)
{
    about();
    Load_IconDefs();
    Form2& options = form2();
    Form1& main = form1();
    // The defaults are set even when no file exists, so the controls always start from a known
    // state.
    setDialogDefaults(options);
    if (scope == SettingsScope::Everything)
        setMenuDefaults(main);

    auto input = CommaInput::open(settingsFilePath());
    // With no file to open, the defaults stand.
    if (!input)
        return;
    const LoadedSettings loaded = parseSettings(*input, versionText());
    // A file that parseSettings does not accept, for example one from another version, leaves only
    // the defaults.
    if (loaded.accepted)
        applyLoaded(loaded, scope, options, main);
}
