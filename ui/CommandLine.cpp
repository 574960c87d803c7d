// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "Element.h"
#include "Language.h"
#include "PhotoCommand.h"
#include "Value.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <cstdio>
#include <exception>
#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

namespace {

struct TQtOption
{
    const char* Name;
    const char* ValueName; // null for an option without a value
    // Qt's own description, null for one Qt does not list.
    const char* Description;
    bool X11 = false; // only the X11 platform takes it
};

// The options Qt takes out of the command line for itself when the window opens
// (QGuiApplication, QApplication): accepted here too, so that a window's command line is not
// refused before there is a window. --help-all lists them as Qt's own --help-all does, with Qt's
// texts, which its translations compiled into the program hold; they are looked up by a
// variable, so that they are not taken for the program's own texts to translate.
constexpr TQtOption kQtOptions[] {
    {"platform", "platformName[:options]",
        "QPA plugin. See QGuiApplication documentation for available options for each plugin."},
    {"platformpluginpath", "path", "Path to the platform plugins."},
    {"platformtheme", "theme", "Platform theme."},
    {"plugin", "plugin", "Additional plugins to load, can be specified multiple times."},
    {"qwindowgeometry", "geometry",
        "Window geometry for the main window, using the X11-syntax, like 100x100+50+50."},
    {"qwindowicon", "icon", "Default window icon."},
    {"qwindowtitle", "title", "Title of the first window."},
    {"reverse", nullptr,
        "Sets the application's layout direction to Qt::RightToLeft (debugging helper)."},
    {"session", "session", "Restores the application from an earlier session."},
    {"display", "display", "Display name, overrides $DISPLAY.", true},
    {"name", "name", "Instance name according to ICCCM 4.1.2.5.", true},
    {"nograb", nullptr, "Disable mouse grabbing (useful in debuggers).", true},
    {"dograb", nullptr, "Force mouse grabbing (even when running in a debugger).", true},
    {"visual", "id", "ID of the X11 Visual to use.", true},
    {"geometry", "geometry", "Alias for --qwindowgeometry.", true},
    {"icon", "icon", "Alias for --qwindowicon.", true},
    {"title", "title", "Alias for --qwindowtitle.", true},
    {"style", "style", nullptr},
    {"stylesheet", "stylesheet", nullptr},
    {"widgetcount", nullptr, nullptr},
    {"qmljsdebugger", "value", nullptr},
    {"testability", nullptr, nullptr},
};

QString Translated(const char* text)
{
    return QCoreApplication::translate("main", text);
}

// The command line's options, described in the language installed now.
void Describe(QCommandLineParser& parser, bool listQtOptions)
{
    // Qt's own options are a word after one dash (-platform, -style).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(Translated(QT_TRANSLATE_NOOP(
        "main", "Расшифровка цветовой маркировки резисторов, конденсаторов и индуктивностей.")));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("language"),
        Translated(QT_TRANSLATE_NOOP("main", "Язык программы: %1."))
            .arg(AvailableLanguages().join(QStringLiteral(", "))),
        QStringLiteral("code")});
    parser.addOption(CompactOption());
    parser.addOption({QStringLiteral("read-photo"),
        Translated(QT_TRANSLATE_NOOP("main",
            "Прочитать полосы компонента на фотографии (JPEG, PNG), не открывая окна, и "
            "напечатать: в первой строке цвета полос по-английски в порядке чтения, во второй "
            "результат, как его копирует Ctrl+C, в следующих результаты других возможных "
            "прочтений, от более вероятного к менее вероятному.")),
        QStringLiteral("photo")});
    parser.addOption({QStringLiteral("line"),
        Translated(QT_TRANSLATE_NOOP("main",
            "Для --read-photo: где на фотографии лежит компонент, от вывода до вывода, в точках "
            "фотографии. Без этого компонент ищется по всей фотографии.")),
        QStringLiteral("x1,y1,x2,y2")});
    for (const TQtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.Name),
            qt.Description ? QCoreApplication::translate("QGuiApplication", qt.Description)
                           : QString(),
            qt.ValueName ? QString::fromLatin1(qt.ValueName) : QString());
#ifdef Q_OS_LINUX
        constexpr bool x11 = true;
#else
        constexpr bool x11 = false;
#endif
        if (!listQtOptions || !qt.Description || (qt.X11 && !x11))
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Whether the command line is one for RunWithoutWindow. Looked at before there is an application
// object: the window's start stays as it was.
bool NeedsNoWindow(const QStringList& arguments)
{
    QCommandLineParser parser;
    Describe(parser, false);
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty())
        return true;
    for (const char* name : {"help", "help-all", "version", "read-photo", "line"}) {
        if (parser.isSet(QLatin1String(name)))
            return true;
    }
    return parser.isSet(QStringLiteral("language"))
        && !AvailableLanguages().contains(parser.value(QStringLiteral("language")).toLower());
}

// Qt wraps the options' descriptions at 79 columns; text of the program's own after them is
// wrapped alike.
QString Wrapped(const QString& text)
{
    QString out;
    qsizetype column = 0;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (column > 0 && column + 1 + word.size() > 79) {
            out += u'\n';
            column = 0;
        } else if (column > 0) {
            out += u' ';
            ++column;
        }
        out += word;
        column += word.size();
    }
    return out + u'\n';
}

#ifdef Q_OS_WIN
bool HandleGiven(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}
#endif

// The program is a GUI program on Windows (no console window opens beside it), so it starts
// without a console: standard output and error exist only where the caller redirected them (a
// script, a test). Started from a console (cmd, PowerShell), it writes into that one; the
// prompt may come back before the lines do, since a console does not wait for a GUI program.
// Without either, a message box shows the text. Elsewhere standard output and error are there.
void ConnectConsole()
{
#ifdef Q_OS_WIN
    const bool out = HandleGiven(STD_OUTPUT_HANDLE);
    const bool err = HandleGiven(STD_ERROR_HANDLE);
    if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!out)
        std::freopen("CONOUT$", "w", stdout);
    if (!err)
        std::freopen("CONOUT$", "w", stderr);
#endif
}

// Writes `text` whole: UTF-8, as the terminal and a script take it; into a Windows console as
// UTF-16, which it shows whatever its code page.
void Emit(std::FILE* stream, const QString& text)
{
    if (text.isEmpty())
        return;
#ifdef Q_OS_WIN
    const HANDLE handle = HANDLE(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        std::fflush(stream);
        WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(text.utf16()), DWORD(text.size()),
            nullptr, nullptr);
        return;
    }
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) == FILE_TYPE_UNKNOWN) {
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()), L"colormark",
            stream == stderr ? MB_ICONWARNING : MB_ICONINFORMATION);
        return;
    }
#endif
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

int Refuse(const QString& why)
{
    Emit(stderr, QStringLiteral("colormark: ") + why + u'\n');
    return kPhotoRefused;
}

int Run()
{
    const QStringList arguments = QCoreApplication::arguments();
    const QStringList available = AvailableLanguages();
    // The system's language first, so that a refused --language is answered in it.
    InstallLanguage(ChooseLanguage(QLocale::system().uiLanguages(), available));
    bool all = false;
    {
        QCommandLineParser parser;
        Describe(parser, false);
        if (!parser.parse(arguments))
            return Refuse(parser.errorText());
        if (!parser.positionalArguments().isEmpty())
            return Refuse(Translated(QT_TRANSLATE_NOOP("main", "Лишний аргумент: %1"))
                              .arg(parser.positionalArguments().constFirst()));
        const QString language = QStringLiteral("language");
        if (parser.isSet(language)) {
            const QString wanted = parser.value(language).toLower();
            if (!available.contains(wanted))
                return Refuse(
                    Translated(QT_TRANSLATE_NOOP("main", "Нет языка «%1»; есть: %2"))
                        .arg(parser.value(language), available.join(QStringLiteral(", "))));
            if (wanted != ShownLanguage())
                InstallLanguage(wanted);
        }
        all = parser.isSet(QStringLiteral("help-all"));
    }

    // Described again in the language now installed.
    QCommandLineParser parser;
    Describe(parser, all);
    parser.parse(arguments);
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        Emit(stdout,
            parser.helpText() + u'\n'
                + Wrapped(Translated(QT_TRANSLATE_NOOP("main",
                    "Код завершения с --read-photo: 0 — прочитано, 1 — компонент не найден, "
                    "2 — файл не читается или параметр неверен."))));
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        Emit(stdout, QStringLiteral("colormark " COLORMARK_VERSION "\n"));
        return 0;
    }
    const QString photo = QStringLiteral("read-photo");
    if (!parser.isSet(photo))
        return Refuse(
            Translated(QT_TRANSLATE_NOOP("main", "--line задаётся только вместе с --read-photo")));
    std::optional<QLineF> line;
    if (const QString given = QStringLiteral("line"); parser.isSet(given)) {
        line = ParseLineOption(parser.value(given));
        if (!line)
            return Refuse(
                Translated(QT_TRANSLATE_NOOP("main",
                               "--line: нужны четыре числа X1,Y1,X2,Y2, концы компонента в точках "
                               "фотографии, а не «%1»"))
                    .arg(parser.value(given)));
    }

    // The result line as the window would copy it.
    SetDecimalSeparator(SystemDecimalSeparator());
    try {
        BuildElemList();
    } catch (const std::exception& e) { // a package picture missing or unreadable
        Emit(stderr, QStringLiteral("colormark: %1\n").arg(QString::fromLocal8Bit(e.what())));
        FreeElemList();
        return 1;
    }
    const TPhotoCommandOutput out = ReadPhotoCommand(parser.value(photo), line);
    FreeElemList();
    if (!out.Lines.isEmpty())
        Emit(stdout, out.Lines.join(u'\n') + u'\n');
    if (!out.Error.isEmpty())
        Emit(stderr, QStringLiteral("colormark: ") + out.Error + u'\n');
    return out.Status;
}

} // namespace

QCommandLineOption CompactOption()
{
    return {QStringLiteral("compact"),
        Translated(QT_TRANSLATE_NOOP("main",
            "Показать окно так, как оно устроено для телефона: в один столбец, с крупными "
            "элементами."))};
}

std::optional<int> RunWithoutWindow(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!NeedsNoWindow(arguments))
        return std::nullopt;
    ConnectConsole();
    // Images are decoded and the catalogue built without a display: QtGui's image classes need
    // no GUI application.
    QCoreApplication app(argc, argv);
    return Run();
}
