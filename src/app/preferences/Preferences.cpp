/*
 * Keeps the player's preferences in the user settings, using PreferenceTable as its list of keys,
 * defaults and ranges. A display option lives in the ViewOptions singleton: the constructor
 * connects its changed signal to save(), so any set() writes every display option back. load()
 * runs with m_loading raised, so the options it sets are not written again. A program option or
 * board number goes straight to UserSettings, and is read back through valueOf() or numberOf(),
 * which fall back to the table's default.
 */
#include "app/preferences/Preferences.h"

#include "desktop/files/UserSettings.h"
#include "views/ViewOptions.h"

#include <QSettings>

Preferences::Preferences(QObject *parent) : QObject(parent)
{
    connect(&ViewOptions::instance(), &ViewOptions::changed, this, &Preferences::save);
}

void Preferences::load()
{
    const QSettings settings = UserSettings::open();
    ViewOptions &options = ViewOptions::instance();
    // Each options.set() may emit changed, which reaches save(); while m_loading is true save()
    // returns at once, so loading writes nothing back.
    m_loading = true;
    for (const PreferenceTable::Preference &each : PreferenceTable::preferences())
        if (each.viewOption)
            options.set(*each.viewOption,
                        valueOf(settings.value(each.settingsKey()), each.defaultValue));
    m_loading = false;
}

bool Preferences::valueOf(const QVariant &value, bool defaultValue)
{
    // A value read back from the settings file can come as text rather than a boolean; text other
    // than exactly "true" or "false", such as "1" or "yes", gives the default.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() == QMetaType::QString) {
        if (value.toString() == QStringLiteral("true"))
            return true;
        if (value.toString() == QStringLiteral("false"))
            return false;
    }
    return defaultValue;
}

bool Preferences::isOn(PreferenceTable::Id id)
{
    const PreferenceTable::Preference &preference = PreferenceTable::preference(id);
    if (preference.viewOption)
        return ViewOptions::instance().isOn(*preference.viewOption);
    // A program option has no ViewOptions entry, so it is read from the settings on every call.
    return valueOf(UserSettings::value(preference.settingsKey()), preference.defaultValue);
}

void Preferences::set(PreferenceTable::Id id, bool on)
{
    const PreferenceTable::Preference &preference = PreferenceTable::preference(id);
    if (preference.viewOption)
        ViewOptions::instance().set(*preference.viewOption, on);
    else
        UserSettings::write(preference.settingsKey(), on);
}

int Preferences::numberOf(const QVariant &value,
                          const PreferenceTable::NumberPreference &preference)
{
    bool isInteger = false;
    int number = 0;
    // Any other type, a double for one, leaves isInteger false and so gives the default.
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
        number = value.toInt(&isInteger);
    else if (value.typeId() == QMetaType::QString)
        number = value.toString().toInt(&isInteger);
    // For example, text "abc" fails toInt and gives the default, and a stored integer one above
    // maximum gives the default too, not maximum.
    if (!isInteger || number < preference.minimum || number > preference.maximum)
        return preference.defaultValue;
    return number;
}

int Preferences::number(PreferenceTable::Id id)
{
    const PreferenceTable::NumberPreference &preference = PreferenceTable::number(id);
    return numberOf(UserSettings::value(preference.settingsKey()), preference);
}

void Preferences::setNumber(PreferenceTable::Id id, int value)
{
    const PreferenceTable::NumberPreference &preference = PreferenceTable::number(id);
    // An out-of-range value is dropped without a word, and the settings keep their old number.
    if (value >= preference.minimum && value <= preference.maximum)
        UserSettings::write(preference.settingsKey(), value);
}

rules::BoardSize Preferences::boardSize()
{
    using Id = PreferenceTable::Id;
    // Each part is read and range-checked on its own, so one bad key falls back to its default
    // alone.
    return {number(Id::BoardPegs), number(Id::BoardColors), number(Id::BoardRows)};
}

void Preferences::save()
{
    if (m_loading)
        return;
    // Handed over to the settings' own thread: ticking a preference never
    // waits for the disk.
    const ViewOptions &options = ViewOptions::instance();
    // Every display option is written, not only the one that changed, because the changed signal
    // says nothing about which one it was.
    for (const PreferenceTable::Preference &each : PreferenceTable::preferences())
        if (each.viewOption)
            UserSettings::write(each.settingsKey(), options.isOn(*each.viewOption));
}
