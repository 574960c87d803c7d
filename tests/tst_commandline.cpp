// SPDX-License-Identifier: GPL-3.0-or-later
// The command line that needs no window, run on the built program with no display in its
// environment, as from an SSH terminal or in a container: --help, --version and --read-photo,
// and every command line it refuses, with their exit statuses and what they print.
#include "PhotoCommand.h"
#include "PhotoFixture.h"
#include "RingCol.h"

#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct TRun
{
    int ExitCode = -1;
    QStringList Out;
    QStringList Err;
};

QStringList Lines(const QByteArray& bytes)
{
    // A Windows program's standard output is in text mode: lines end with CR LF.
    QString text = QString::fromUtf8(bytes);
    text.remove(u'\r');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// Runs the program without any display or platform named, in the C locale unless `environment`
// says otherwise.
TRun Run(const QStringList& arguments, const QStringList& environment = {})
{
    QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    for (const QString& name : system.keys()) {
        if (name == u"DISPLAY" || name == u"WAYLAND_DISPLAY" || name == u"QT_QPA_PLATFORM"
            || name == u"LANG" || name == u"LANGUAGE" || name.startsWith(u"LC_"))
            system.remove(name);
    }
    system.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    for (const QString& setting : environment)
        system.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess program;
    program.setProcessEnvironment(system);
    program.start(QStringLiteral(COLORMARK_PROGRAM), arguments);
    TRun run;
    if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit)
        return run;
    run.ExitCode = program.exitCode();
    run.Out = Lines(program.readAllStandardOutput());
    run.Err = Lines(program.readAllStandardError());
    return run;
}

} // namespace

Q_DECLARE_METATYPE(TFixtureSpec)

class TestCommandLine : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString grey; // a photo of nothing: light grey paper
    QString notes; // a file that is no image

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QImage paper(640, 480, QImage::Format_RGB32);
        paper.fill(QColor(205, 205, 200));
        grey = dir.filePath(QStringLiteral("grey.png"));
        QVERIFY(QImageWriter(grey).write(paper));
        notes = dir.filePath(QStringLiteral("notes.jpg"));
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("R1 4k7, R2 10k\n");
    }

    void parseLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QLineF>("line");
        QTest::newRow("whole numbers") << "10,20,300,40" << true << QLineF(10, 20, 300, 40);
        QTest::newRow("decimals, blanks") << " 1.5, 2 ,3.25,4 " << true << QLineF(1.5, 2, 3.25, 4);
        QTest::newRow("three numbers") << "1,2,3" << false << QLineF();
        QTest::newRow("five numbers") << "1,2,3,4,5" << false << QLineF();
        QTest::newRow("decimal comma") << "1,5,2,3,4" << false << QLineF();
        QTest::newRow("semicolons") << "1;2;3;4" << false << QLineF();
        QTest::newRow("words") << "a,b,c,d" << false << QLineF();
        QTest::newRow("one empty") << "1,,3,4" << false << QLineF();
        QTest::newRow("not a number") << "nan,0,10,10" << false << QLineF();
        QTest::newRow("infinite") << "0,0,inf,10" << false << QLineF();
        QTest::newRow("no length") << "7,8,7,8" << false << QLineF();
        QTest::newRow("empty") << "" << false << QLineF();
    }
    void parseLine()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QLineF, line);
        const std::optional<QLineF> parsed = ParseLineOption(text);
        QCOMPARE(parsed.has_value(), valid);
        if (valid)
            QCOMPARE(*parsed, line);
    }

    // Exit status and the whole of standard error for each command line the program refuses or
    // cannot follow; nothing on standard output then. PHOTO, GREY and TEXT stand for files.
    void refused_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        const QStringList none;
        // Refused before --language is looked at: in the system's language.
        QTest::newRow("unknown option")
            << QStringList {"LC_ALL=en_GB.UTF-8"} << QStringList {"--language", "de", "--bogus"}
            << 2 << "colormark: Unknown option 'bogus'.";
        QTest::newRow("unknown option, Russian")
            << none << QStringList {"--bogus"} << 2 << "colormark: Неизвестный параметр «bogus».";
        QTest::newRow("--read-photo without its photo")
            << QStringList {"LC_ALL=en_GB.UTF-8"} << QStringList {"--read-photo"} << 2
            << "colormark: Missing value after '--read-photo'.";
        QTest::newRow("a word without an option") << none << QStringList {"resistor.jpg"} << 2
                                                  << "colormark: Лишний аргумент: resistor.jpg";
        QTest::newRow("a language it lacks, with --read-photo")
            << none << QStringList {"--read-photo", "GREY", "--language", "xx"} << 2
            << "colormark: Нет языка «xx»; есть: ru, de, en, es, fr, it, ja, pl, pt, uk, zh";
        QTest::newRow("--line alone") << none << QStringList {"--line", "1,2,3,4"} << 2
                                      << "colormark: --line задаётся только вместе с --read-photo";
        QTest::newRow("--line of three numbers")
            << none << QStringList {"--read-photo", "GREY", "--line", "1,2,3"} << 2
            << "colormark: --line: нужны четыре числа X1,Y1,X2,Y2, концы компонента в точках "
               "фотографии, а не «1,2,3»";
        QTest::newRow("--line of three numbers, English")
            << none << QStringList {"--read-photo", "GREY", "--line", "1,2,3", "--language", "en"}
            << 2
            << "colormark: --line: four numbers X1,Y1,X2,Y2 are needed, the component's ends in "
               "the photo's pixels, not “1,2,3”";
        // The grey photo is 640 x 480.
        QTest::newRow("--line beyond the photo")
            << none << QStringList {"--read-photo", "GREY", "--line", "10,10,641,20"} << 2
            << "colormark: --line выходит за пределы фотографии (640 × 480)";
        QTest::newRow("--line above the photo")
            << none << QStringList {"--read-photo", "GREY", "--line", "10,-1,600,20"} << 2
            << "colormark: --line выходит за пределы фотографии (640 × 480)";
        QTest::newRow("missing photo") << none << QStringList {"--read-photo", "PHOTO"} << 2
                                       << "colormark: PHOTO: Файл не найден";
        QTest::newRow("missing photo, English")
            << none << QStringList {"--read-photo", "PHOTO", "--language", "en"} << 2
            << "colormark: PHOTO: File not found";
        QTest::newRow("not an image") << none << QStringList {"--read-photo", "TEXT"} << 2
                                      << "colormark: TEXT: Файл не является изображением";
    }
    void refused()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        const QString missing = dir.filePath(QStringLiteral("missing.jpg"));
        const auto files = [&](QString s) {
            return s.replace(QStringLiteral("PHOTO"), missing)
                .replace(QStringLiteral("GREY"), grey)
                .replace(QStringLiteral("TEXT"), notes);
        };
        for (QString& a : arguments)
            a = files(a);
        const TRun run = Run(arguments, environment);
        QCOMPARE(run.ExitCode, exitCode);
        QCOMPARE(run.Err, QStringList(files(error)));
        QCOMPARE(run.Out, QStringList {});
    }

    // A photo of no component: status 1 and why, on one line; along a line as well as anywhere.
    void nothingFound_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("anywhere") << QStringList {};
        QTest::newRow("along a line") << QStringList {"--line", "100,240,540,240"};
        QTest::newRow("along a line to the far corner") << QStringList {"--line", "0,0,640,480"};
    }
    void nothingFound()
    {
        QFETCH(QStringList, arguments);
        const TRun run = Run(QStringList {"--read-photo", grey} + arguments);
        QCOMPARE(run.ExitCode, 1);
        QCOMPARE(run.Out, QStringList {});
        QCOMPARE(run.Err.size(), 1);
        QVERIFY2(run.Err[0].startsWith(u"colormark: ") && run.Err[0].size() > 20,
            qPrintable(run.Err[0]));
    }

    // A resistor drawn here, read through the command line: the bands in English, the result as
    // Ctrl+C copies it in the language asked for, further readings after it. Along a line given
    // in the pixels of a photo larger than the reading's, which loading scales down: a line not
    // scaled with it would miss the part.
    void readsDrawnResistor_data()
    {
        QTest::addColumn<TFixtureSpec>("spec");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("alongLine");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("bands");
        QTest::addColumn<QString>("result");
        // Whether that result must be the first; otherwise among the readings, as JPEG and a
        // turned part leave reds and browns close.
        QTest::addColumn<bool>("first");
        // 47 x 100 = 4.7 kOhm, gold 5 %.
        QTest::newRow("4k7 anywhere, PNG")
            << TFixtureSpec {.Bands = {pcYellow, pcViolet, pcRed, pcGold}} << QByteArray("png")
            << false << "ru"
            << "yellow violet red gold"
            << "4.7 кOm ±5% — Желтый, Фиолетовый, Красный, Золотистый" << true;
        QTest::newRow("4k7 anywhere, JPEG, English")
            << TFixtureSpec {.Bands = {pcYellow, pcViolet, pcRed, pcGold}, .Angle = 10}
            << QByteArray("jpeg") << false << "en"
            << "yellow violet red gold"
            << "4.7 kΩ ±5% — Yellow, Violet, Red, Gold" << false;
        // 12 x 100000 = 1.2 MOhm.
        QTest::newRow("1M2 along a line, 2400 x 1800")
            << TFixtureSpec {.Bands = {pcBrown, pcRed, pcGreen, pcGold},
                   .Size = QSize(2400, 1800),
                   .Centre = QPointF(1650, 520),
                   .Length = 450,
                   .Diameter = 138,
                   .Angle = 25}
            << QByteArray("jpeg") << true << "en"
            << "brown red green gold"
            << "1.2 MΩ ±5% — Brown, Red, Green, Gold" << false;
    }
    void readsDrawnResistor()
    {
        QFETCH(TFixtureSpec, spec);
        QFETCH(QByteArray, format);
        QFETCH(bool, alongLine);
        QFETCH(QString, language);
        QFETCH(QString, bands);
        QFETCH(QString, result);
        QFETCH(bool, first);
        const TFixture fixture = DrawPhotoFixture(spec);
        QVERIFY(!fixture.Image.isNull());
        const QString photo
            = dir.filePath(QStringLiteral("resistor.") + QString::fromLatin1(format));
        QImageWriter writer(photo, format);
        writer.setQuality(92);
        QVERIFY(writer.write(fixture.Image));

        QStringList arguments {"--read-photo", photo, "--language", language};
        if (alongLine) {
            // From lead to lead: a fifth of the body's length beyond each end.
            const QPointF along = (fixture.End2 - fixture.End1) * 0.2;
            const QPointF from = fixture.End1 - along, to = fixture.End2 + along;
            arguments << "--line"
                      << QStringLiteral("%1,%2,%3,%4")
                             .arg(from.x(), 0, 'f', 1)
                             .arg(from.y(), 0, 'f', 1)
                             .arg(to.x(), 0, 'f', 1)
                             .arg(to.y(), 0, 'f', 1);
        }
        const TRun run = Run(arguments);
        QVERIFY2(run.ExitCode == 0, qPrintable(run.Err.join(u'\n')));
        QCOMPARE(run.Err, QStringList {});
        QVERIFY2(run.Out.size() >= 2 && run.Out.size() <= 6, qPrintable(run.Out.join(u'\n')));
        if (first) {
            QCOMPARE(run.Out[0], bands);
            QCOMPARE(run.Out[1], result);
        } else {
            QVERIFY2(run.Out.mid(1).contains(result), qPrintable(run.Out.join(u'\n')));
            QCOMPARE(run.Out[0].count(u' '), bands.count(u' '));
        }
        // Each reading is a different marking's result line.
        const QStringList readings = run.Out.mid(1);
        for (const QString& reading : readings) {
            QCOMPARE(readings.count(reading), 1);
            QVERIFY2(reading.contains(QStringLiteral(" — ")), qPrintable(reading));
        }
    }

    void version_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--version") << QStringList {"--version"};
        QTest::newRow("-v") << QStringList {"-v"};
        QTest::newRow("before --read-photo") << QStringList {"--version", "--read-photo", "x"};
        // Qt's own window options are no reason to refuse it.
        QTest::newRow("with -platform") << QStringList {"-platform", "offscreen", "--version"};
        QTest::newRow("with -style=") << QStringList {"-style=fusion", "--version"};
    }
    void version()
    {
        QFETCH(QStringList, arguments);
        const TRun run = Run(arguments);
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Out, QStringList {QStringLiteral("colormark " COLORMARK_VERSION)});
        QCOMPARE(run.Err, QStringList {});
    }

    // --help in each language: the description, the new options and what --read-photo's exit
    // statuses mean, all in that language (none left in Russian but Russian's own).
    void help_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("description");
        QTest::newRow("ru") << "ru"
                            << "Расшифровка цветовой маркировки резисторов, конденсаторов и "
                               "индуктивностей.";
        QTest::newRow("en") << "en"
                            << "Decodes the colour marking of resistors, capacitors and inductors.";
        QTest::newRow("de") << "de"
                            << "Entschlüsselt die Farbcodes von Widerständen, Kondensatoren und "
                               "Spulen.";
        QTest::newRow("ja") << "ja"
                            << "抵抗器、コンデンサ、インダクタのカラーコードを読み取ります。";
        for (const char* code : {"es", "fr", "it", "pl", "pt", "uk", "zh"})
            QTest::newRow(code) << code << QString();
    }
    void help()
    {
        QFETCH(QString, language);
        QFETCH(QString, description);
        const TRun run = Run({"--help", "--language", language});
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Err, QStringList {});
        const QString out = run.Out.join(u'\n');
        if (!description.isEmpty())
            QVERIFY2(run.Out.contains(description), qPrintable(out));
        for (const char* option : {"  --read-photo <photo>", "  --line <x1,y1,x2,y2>",
                 "  -v, --version", "  --language <code>"}) {
            QVERIFY2(out.contains(QLatin1String(option)), option);
        }
        // The new texts translated: their Russian shows only in Russian.
        const QString russianPhoto = QStringLiteral("Прочитать полосы компонента");
        const QString russianStatus = QStringLiteral("Код завершения с --read-photo");
        QCOMPARE(out.contains(russianPhoto), language == u"ru");
        QCOMPARE(out.contains(russianStatus), language == u"ru");
        // No option of Qt's own in --help: those are for --help-all.
        QVERIFY(!out.contains(u"--platform"));
    }

    void helpAll()
    {
        const TRun run = Run({"--help-all", "--language", "en"});
        QCOMPARE(run.ExitCode, 0);
        const QString out = run.Out.join(u'\n');
        QVERIFY2(out.contains(u"  --read-photo <photo>"), qPrintable(out));
        QVERIFY2(out.contains(u"  --platform <platformName[:options]>"), qPrintable(out));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
