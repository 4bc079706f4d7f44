#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace language {

void speakTheSystemsLanguage(QCoreApplication &application, const QStringList &catalogues)
{
    const auto install = [&application](const QLocale &locale, const QString &catalogue,
                                 const QString &folder) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(locale, catalogue, QStringLiteral("_"), folder))
            return false;
        translator->setParent(&application);
        QCoreApplication::installTranslator(translator.release());
        return true;
    };
    bool spoken = false;
    for (const QString &catalogue : catalogues) {
        // English where the system's language has no catalogue, so that a count reads right.
        if (install(QLocale(), catalogue, QStringLiteral(":/i18n")))
            spoken = true;
        else
            install(QLocale(QLocale::English), catalogue, QStringLiteral(":/i18n"));
    }
    // Qt's own words, as in --help, in the same language as ours, where Qt's catalogues are
    // installed.
    if (spoken)
        install(QLocale(), QStringLiteral("qtbase"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString plural(QString text, int count)
{
    return text.replace(QLatin1String("(s)"), count == 1 ? QString() : QStringLiteral("s"));
}

} // namespace language
