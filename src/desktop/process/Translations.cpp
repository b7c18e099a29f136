/*
 * Keeps at most one installed translation of the program and one of Qt in two module-level guarded
 * pointers, and each call to install removes both before loading anew, so translators never pile
 * up across calls. The program's translation is searched through the given directories in order,
 * and the first directory that loads wins. Qt's translation is tried only once the program's own
 * has loaded. searchPaths builds the candidate list from the executable's location and the
 * standard data directories.
 */
#include "desktop/process/Translations.h"

#include "desktop/InstallLayout.h"
#include "desktop/files/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <memory>

namespace
{

// QPointer turns null when the translator is destroyed, so removeTranslator skips one that has
// already gone. Each translator is a child of the application, so this happens when the
// application is destroyed.
QPointer<QTranslator> programTranslator;
QPointer<QTranslator> qtTranslator;

void removeTranslator(QPointer<QTranslator> &translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

QStringList Translations::searchPaths()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    QStringList paths = {
        programDir,
        programDir + QStringLiteral("/translations"),
        programDir + QLatin1Char('/') + QString::fromLatin1(kTranslationsFromBinDir),
    };
    paths += ProgramFolders::foundInDataDirectories(QStringLiteral("translations"));
    // Paths are cleaned before duplicates are removed, so two spellings of one directory (one with
    // "./" or ".." in it) collapse into a single entry.
    for (QString &path : paths)
        path = QDir::cleanPath(path);
    paths.removeDuplicates();
    return paths;
}

QString Translations::qtTranslationsPath()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool Translations::install(const QLocale &locale, const QStringList &directories,
                           const QString &qtDirectory)
{
    // Both translators are removed before the application check, so a call made without an
    // application still drops the old ones.
    removeTranslator(programTranslator);
    removeTranslator(qtTranslator);

    auto *app = QCoreApplication::instance();
    if (!app)
        return false;

    // A translator that fails in every directory is freed by its unique_ptr when nullptr is
    // returned; one that loads is handed out still owned by the unique_ptr until it is released
    // below.
    const auto load = [&](const QLocale &wanted) -> std::unique_ptr<QTranslator> {
        auto translator = std::make_unique<QTranslator>(app);
        for (const QString &directory : directories)
            if (translator->load(wanted, QStringLiteral("hueriddle"), QStringLiteral("_"),
                                 directory))
                return translator;
        return nullptr;
    };
    auto translator = load(locale);
    if (!translator) {
        // The English texts still need their plural forms ("1 row", "2 rows").
        if (auto english = load(QLocale(QLocale::English))) {
            QCoreApplication::installTranslator(english.get());
            programTranslator = english.release();
        }
        // The result is still false when the English fallback loads, because the requested locale
        // was not installed.
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    programTranslator = translator.release();

    // Qt's own texts (standard buttons, key names) follow the program's language.
    auto qt = std::make_unique<QTranslator>(app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), qtDirectory)) {
        QCoreApplication::installTranslator(qt.get());
        qtTranslator = qt.release();
    }
    return true;
}
