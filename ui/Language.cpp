// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

QString& Shown()
{
    static QString language = QString::fromLatin1(kOwnLanguage);
    return language;
}

// The translators in place: the program's, then Qt's own. Removed and replaced together.
std::unique_ptr<QTranslator>& Installed(int which)
{
    static std::unique_ptr<QTranslator> translators[2];
    return translators[which];
}

QString BaseLanguage(const QString& tag)
{
    return tag.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
}

// The command line's options, described in the language installed now.
QCommandLineOption DescribeOptions(QCommandLineParser& parser, const QStringList& available)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "Расшифровка цветовой маркировки резисторов, конденсаторов и индуктивностей."));
    parser.addHelpOption();
    const QCommandLineOption language(QStringLiteral("language"),
        QCoreApplication::translate("main", "Язык программы: %1.")
            .arg(available.join(QStringLiteral(", "))),
        QStringLiteral("code"));
    parser.addOption(language);
    parser.addOption(CompactOption());
    return language;
}

} // namespace

QStringList AvailableLanguages()
{
    // The compiled-in files never change: listed once.
    static const QStringList languages = [] {
        QStringList codes {QString::fromLatin1(kOwnLanguage)};
        const QStringList files
            = QDir(QStringLiteral(":/i18n"))
                  .entryList({QStringLiteral("colormark_*.qm")}, QDir::Files, QDir::Name);
        for (const QString& file : files)
            codes << file.mid(10, file.size() - 13); // "colormark_" <code> ".qm"
        return codes;
    }();
    return languages;
}

QString ChooseLanguage(const QStringList& preferred, const QStringList& available)
{
    for (const QString& tag : preferred) {
        if (tag == u"C" || tag == u"POSIX")
            return QString::fromLatin1(kOwnLanguage);
        const QString base = BaseLanguage(tag);
        if (available.contains(base))
            return base;
    }
    return QStringLiteral("en");
}

QString LanguageFromArguments(const QStringList& arguments, QString& error)
{
    const QStringList available = AvailableLanguages();
    QCommandLineParser parser;
    const QCommandLineOption language = DescribeOptions(parser, available);
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return {};
    }
    if (!parser.positionalArguments().isEmpty()) {
        error = QCoreApplication::translate("main", "Лишний аргумент: %1")
                    .arg(parser.positionalArguments().constFirst());
        return {};
    }
    if (!parser.isSet(language))
        return ChooseLanguage(QLocale::system().uiLanguages(), available);
    const QString wanted = parser.value(language).toLower();
    if (!available.contains(wanted)) {
        error = QCoreApplication::translate("main", "Нет языка «%1»; есть: %2")
                    .arg(parser.value(language), available.join(QStringLiteral(", ")));
        return {};
    }
    return wanted;
}

bool InstallLanguage(const QString& language)
{
    for (int which = 0; which < 2; ++which) {
        if (std::unique_ptr<QTranslator>& t = Installed(which)) {
            QCoreApplication::removeTranslator(t.get());
            t.reset();
        }
    }
    Shown() = QString::fromLatin1(kOwnLanguage);
    const bool own = language == QLatin1String(kOwnLanguage);
    if (!own && !AvailableLanguages().contains(language))
        return false;
    // Qt's own texts are English in Qt; its translations are stored uncompressed
    // (ui/CMakeLists.txt), so the translator reads them in place.
    const QString files[2] {
        own ? QString() : QStringLiteral(":/i18n/colormark_%1.qm").arg(language),
        QStringLiteral(":/translations/qtbase_%1.qm").arg(language)};
    for (int which = 0; which < 2; ++which) {
        if (files[which].isEmpty() || !QFile::exists(files[which]))
            continue;
        auto translator = std::make_unique<QTranslator>();
        // Qt's file for English holds no texts (Qt speaks English) and loads as nothing.
        if (!translator->load(files[which]) || translator->isEmpty()) {
            if (which == 0)
                return false;
            continue;
        }
        if (!QCoreApplication::installTranslator(translator.get()))
            return false;
        Installed(which) = std::move(translator);
    }
    Shown() = language;
    return true;
}

bool InstallStartLanguage(QString& error)
{
    InstallLanguage(ChooseLanguage(QLocale::system().uiLanguages(), AvailableLanguages()));
    const QString language = LanguageFromArguments(QCoreApplication::arguments(), error);
    if (!error.isEmpty())
        return false;
    if (language != ShownLanguage())
        InstallLanguage(language);
    // --help and --help-all in the language the command line asked for; each ends the program.
    // The command line is known to be sound by now.
    QCommandLineParser parser;
    DescribeOptions(parser, AvailableLanguages());
    parser.process(QCoreApplication::arguments());
    return true;
}

QString ShownLanguage()
{
    return Shown();
}

void PrepareLetterShapes(int argc, char* argv[])
{
#if defined(Q_OS_LINUX)
    if (qEnvironmentVariableIsSet("FC_LANG"))
        return;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString error; // reported once the application exists
    const QString language = LanguageFromArguments(arguments, error);
    if (language == u"zh")
        qputenv("FC_LANG", "zh-cn");
    else if (language == u"ja")
        qputenv("FC_LANG", "ja");
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#endif
}
