// The program in Sinhala and in Tamil: the language it takes, a clerk's day
// through the real screens, and every screen's texts fitting their boxes.
#include "access/LoginScreen.h"
#include "app/MainWindow.h"
#include "app/SetupSecretsDialog.h"
#include "app/Startup.h"
#include "app/Toolbar.h"
#include "app/WelcomeCard.h"
#include "backup/NewFolderBox.h"
#include "data/Language.h"
#include "data/UserSettings.h"
#include "reportengine/FontFamilies.h"
#include "reports/PdfText.h"
#include "reports/ReportSelectionScreen.h"
#include "support/MessageBoxAnswerer.h"
#include "support/ScopedEnv.h"
#include "support/ScreenDriver.h"
#include "support/StartedProgram.h"
#include "support/TempProgramFolder.h"
#include "support/TestMain.h"
#include "ui/ReportPreview.h"
#include "ui/TextFit.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace rb;
using rb::test::ScopedEnv;
using rb::test::TempProgramFolder;

Q_DECLARE_METATYPE(rb::Language)

namespace {

QString translated(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

// The program started, driven as a clerk would.
struct Program : test::StartedProgram
{
    void logInAsAdministrator() const
    {
        auto* role = find<QComboBox>(QStringLiteral("cmb_as"));
        role->setCurrentIndex(role->findData(QStringLiteral("Administrator")));
        emit role->activated(role->currentIndex());
        find<QLineEdit>(QStringLiteral("txt_pass"))->setText(TempProgramFolder::AdminPassword);
        find<QAbstractButton>(QStringLiteral("cmdOK"))->click();
    }

    // The screen the toolbar opened last, inside the window.
    QWidget* openScreen(ToolbarCommand command) const
    {
        main->unlockToolbar();
        main->openScreen(command);
        QWidget* opened = nullptr;
        for (QWidget* screen : main->screenArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (screen->isVisible() && screen != main->loginScreen())
                opened = screen;
        return opened;
    }
};

QString withoutBlanks(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// `text` drawn alone on a PDF page in a report's font, as pdftotext reads it.
QString printedAlone(const QString& text, const QString& path)
{
    {
        QPdfWriter writer(path);
        QPainter painter(&writer);
        painter.setFont(designedFont(QStringLiteral("Arial"), 12, true));
        painter.drawText(QPointF(100, 400), text);
    }
    return withoutBlanks(test::pdfPages(path).join(QString()));
}

QStringList overflowsOf(const QWidget* root, const QString& where)
{
    QStringList lines;
    for (const TextOverflow& overflow : textOverflows(root))
        lines.append(where + QStringLiteral(": ") + describe(overflow));
    return lines;
}

} // namespace

class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { fitTextsWhenShown(); }
    void init()
    {
        userSettings().remove(QStringLiteral("Settings/Language"));
        applyLanguage(Language::English);
    }
    void cleanup() { init(); }

    void languageOfTheWorkstation_data();
    void languageOfTheWorkstation();
    void choiceOnTheLoginScreen();
    void clerksDay_data();
    void clerksDay();
    void everyScreenFits_data();
    void everyScreenFits();
    void aCaptionThatCannotFit();
};

void LanguagesTest::languageOfTheWorkstation_data()
{
    QTest::addColumn<QString>("language"); // LANGUAGE
    QTest::addColumn<QString>("all");      // LC_ALL
    QTest::addColumn<QString>("messages"); // LC_MESSAGES
    QTest::addColumn<QString>("lang");     // LANG
    QTest::addColumn<QString>("chosen");   // remembered from the login screen
    QTest::addColumn<Language>("expected");

    const QString none;
    QTest::newRow("nothing set") << none << none << none << none << none << Language::English;
    QTest::newRow("Sinhala workstation")
        << none << none << none << "si_LK.UTF-8" << none << Language::Sinhala;
    QTest::newRow("Tamil workstation") << none << none << none << "ta_LK.UTF-8" << none << Language::Tamil;
    QTest::newRow("Tamil of India") << none << none << none << "ta_IN" << none << Language::Tamil;
    QTest::newRow("another language") << none << none << none << "fr_FR.UTF-8" << none << Language::English;
    QTest::newRow("LC_ALL before LANG")
        << none << "ta_LK.UTF-8" << none << "si_LK.UTF-8" << none << Language::Tamil;
    QTest::newRow("LC_MESSAGES before LANG") << none << none << "si_LK.UTF-8"
                                             << "en_GB.UTF-8" << none << Language::Sinhala;
    QTest::newRow("first preference spoken")
        << "fr:ta:si" << none << none << "de_DE.UTF-8" << none << Language::Tamil;
    QTest::newRow("English preferred")
        << "en_GB:si" << none << none << "si_LK.UTF-8" << none << Language::English;
    QTest::newRow("preferences ignored in C")
        << "ta" << none << none << "C.UTF-8" << none << Language::English;
    QTest::newRow("choice wins") << none << none << none << "si_LK.UTF-8"
                                 << "ta" << Language::Tamil;
    QTest::newRow("English chosen") << "ta" << none << none << "ta_LK.UTF-8"
                                    << "en" << Language::English;
}

void LanguagesTest::languageOfTheWorkstation()
{
    QFETCH(QString, language);
    QFETCH(QString, all);
    QFETCH(QString, messages);
    QFETCH(QString, lang);
    QFETCH(QString, chosen);
    QFETCH(Language, expected);
    const auto value = [](const QString& v) {
        return v.isEmpty() ? std::nullopt : std::optional<QString>(v);
    };
    const ScopedEnv e1("LANGUAGE", value(language)), e2("LC_ALL", value(all)),
        e3("LC_MESSAGES", value(messages)), e4("LANG", value(lang));
    if (!chosen.isEmpty())
        rememberLanguage(*languageOfLocaleName(chosen));
    QCOMPARE(chosenLanguage(), expected);
}

// Choosing a language on the login screen speaks it at once, in the window
// and on a new login screen that keeps what was typed, and the next start of
// the program takes it.
void LanguagesTest::choiceOnTheLoginScreen()
{
    Program program;
    MainWindow& main = program.start();
    program.find<QLineEdit>(QStringLiteral("txt_uname"))->setText(QStringLiteral("Clerk7"));
    auto* box = program.find<QComboBox>(QStringLiteral("cmbLanguage"));
    QCOMPARE(box->currentText(), QStringLiteral("English"));
    const QPointer<LoginScreen> before = main.loginScreen();

    box->setCurrentIndex(box->findData(QStringLiteral("ta")));
    emit box->activated(box->currentIndex());
    QCOMPARE(currentLanguage(), Language::Tamil);
    const QString quit = translated("Toolbar", "Quit");
    QVERIFY(quit != QStringLiteral("Quit"));
    QTRY_COMPARE(main.toolbarButton(QStringLiteral("Command7"))->text(), quit);
    QTRY_VERIFY(!before);
    QVERIFY(main.loginScreen() && main.loginScreen()->isVisible());
    QCOMPARE(program.find<QLabel>(QStringLiteral("Label1"))->text(),
             translated("rb::LoginScreen", "Enter as"));
    QCOMPARE(program.find<QLineEdit>(QStringLiteral("txt_uname"))->text(), QStringLiteral("Clerk7"));
    QCOMPARE(program.find<QComboBox>(QStringLiteral("cmbLanguage"))->currentText(), QStringLiteral("தமிழ்"));
    QCOMPARE(QApplication::focusWidget(), program.find<QComboBox>(QStringLiteral("cmbLanguage")));

    // Remembered: the environment's English does not win over it.
    applyLanguage(Language::English);
    QCOMPARE(chosenLanguage(), Language::Tamil);
}

void LanguagesTest::clerksDay_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("Sinhala") << Language::Sinhala;
    QTest::newRow("Tamil") << Language::Tamil;
}

// Log on, open the register, save a teacher, print a list to PDF: every step
// speaks the language, and the stored data stay as typed.
void LanguagesTest::clerksDay()
{
    QFETCH(Language, language);
    applyLanguage(language);
    Program program;
    MainWindow& main = program.start();
    const QString enterAs = translated("rb::LoginScreen", "Enter as");
    QVERIFY(enterAs != QStringLiteral("Enter as"));
    QCOMPARE(program.find<QLabel>(QStringLiteral("Label1"))->text(), enterAs);

    program.logInAsAdministrator();
    QCOMPARE(main.loginStatus(), QStringLiteral("Administrator Log On")); // the state as compared
    QCOMPARE(program.find<QLabel>(QStringLiteral("lblLog"))->text(),
             translated("AppContext", "Administrator Log On"));

    test::ScreenDriver record;
    record.screen = qobject_cast<RecordScreen*>(program.openScreen(ToolbarCommand::Duradevs));
    QVERIFY(record.screen);
    record.click(QStringLiteral("cmd_new"));
    record.fillMandatory(QStringLiteral("41"));
    test::MessageBoxAnswerer answerer({QMessageBox::Yes, QMessageBox::Ok});
    record.click(QStringLiteral("cmd_save"));
    for (const QString& text : answerer.texts())
        QVERIFY2(!text.contains(QLatin1String("the")), qPrintable(text)); // said in the language, not English
    Connection db = program.folder.open();
    QCOMPARE(db.scalar(QStringLiteral("SELECT Fname FROM TeBio WHERE TeaNo = 41")).toString(),
             QStringLiteral("A. B. Perera"));
    QCOMPARE(db.scalar(QStringLiteral("SELECT Sex FROM TeBio WHERE TeaNo = 41")).toString().trimmed(),
             QStringLiteral("Male")); // a value of the list, never its translation
    record.screen->close();

    auto* selection = qobject_cast<ReportSelectionScreen*>(program.openScreen(ToolbarCommand::Print));
    QVERIFY(selection);
    selection->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    QVERIFY(selection->lastPreview());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    QVERIFY(selection->lastPreview()->exportPdf(pdf));
    const QString printed = test::pdfPages(pdf).join(QLatin1Char('\f'));
    QVERIFY2(printed.contains(QStringLiteral("A. B. Perera")), qPrintable(printed));
    const QString heading = translated("FieldReports", "Duradevs' details");
    QVERIFY(heading != QStringLiteral("Duradevs' details"));
    // pdftotext reads a shaped Sinhala or Tamil word back without the vowel
    // signs and conjuncts the PDF's glyphs stand for; the heading is found as
    // the same text drawn alone reads back.
    const QString alone = printedAlone(heading, dir.filePath(QStringLiteral("alone.pdf")));
    QVERIFY(!alone.isEmpty());
    QVERIFY2(withoutBlanks(printed).contains(alone), qPrintable(printed));
    QVERIFY2(!printed.contains(QStringLiteral("Duradevs' details")), qPrintable(printed));
    // The history names the list as it is stored, in English, whoever reads it later.
    const QString recorded =
        db.scalar(QStringLiteral("SELECT Details FROM History ORDER BY Position DESC LIMIT 1")).toString();
    QVERIFY2(recorded.contains(QStringLiteral("Duradevs' details list")), qPrintable(recorded));
}

void LanguagesTest::everyScreenFits_data()
{
    clerksDay_data();
}

// Every caption, button, option and title of every screen fits its box, in
// the font it is drawn with.
void LanguagesTest::everyScreenFits()
{
    QFETCH(Language, language);
    applyLanguage(language);
    Program program;
    MainWindow& main = program.start();
    QStringList overflows = overflowsOf(&main, QStringLiteral("login"));
    program.find<QAbstractButton>(QStringLiteral("Command1"))->click(); // More
    overflows += overflowsOf(&main, QStringLiteral("login, more"));
    program.logInAsAdministrator();
    QVERIFY(main.loginStatus() == QStringLiteral("Administrator Log On"));
    overflows += overflowsOf(&main, QStringLiteral("main window"));

    for (const ToolbarEntry& entry : toolbarEntries()) {
        if (entry.command == ToolbarCommand::LogOff || entry.command == ToolbarCommand::Quit)
            continue;
        const QString where = QString::fromLatin1(entry.caption);
        QWidget* screen =
            entry.command == ToolbarCommand::About ? nullptr : program.openScreen(entry.command);
        if (entry.command == ToolbarCommand::About) {
            main.unlockToolbar();
            main.openScreen(entry.command);
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible() && window != &main)
                    screen = window;
        }
        QVERIFY2(screen, qPrintable(where));
        QCoreApplication::processEvents(); // shown and laid out
        overflows += overflowsOf(screen, where);
        for (QTabWidget* tabs : screen->findChildren<QTabWidget*>()) {
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                QCoreApplication::processEvents(); // laid out, as it is shown
                overflows +=
                    overflowsOf(tabs->currentWidget(), where + QLatin1Char('/') + tabs->tabText(page));
            }
        }
        if (auto* selection = qobject_cast<ReportSelectionScreen*>(screen)) {
            selection->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
            QVERIFY(selection->lastPreview());
            QCoreApplication::processEvents();
            overflows += overflowsOf(selection->lastPreview(), where + QStringLiteral("/preview"));
            selection->lastPreview()->close();
        }
        screen->close();
        QCoreApplication::processEvents();
    }
    // The windows a screen or the first start opens of their own.
    NewFolderBox newFolder(main, QDir::tempPath(), &main);
    SetupSecretsDialog secrets({QStringLiteral("admin pass"), QStringLiteral("KEY0-1234-ABCD")},
                               program.folder.path(), &main);
    WelcomeCard welcome(main);
    for (QWidget* window : std::initializer_list<QWidget*>{&newFolder, &secrets, &welcome}) {
        window->show();
        QCoreApplication::processEvents();
        overflows += overflowsOf(window, window->objectName());
        window->hide();
    }
    if (!overflows.isEmpty())
        QFAIL(qPrintable(overflows.join(QLatin1Char('\n'))));
}

// A caption too long for its box even at the smallest size takes that size
// and is left so: fitting it again would change its font for ever, each
// change asking for another. In English nothing is fitted.
void LanguagesTest::aCaptionThatCannotFit()
{
    struct FontChanges : QObject
    {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::FontChange;
            return false;
        }
    };
    const auto shownIn = [](Language language, QLabel& label, FontChanges& changes) {
        applyLanguage(language);
        label.installEventFilter(&changes);
        label.window()->show();
        for (int round = 0; round < 5; ++round)
            QCoreApplication::processEvents();
    };
    const QString tooLong = QStringLiteral("ගුරුවරුන්ගේ විස්තර ලැයිස්තුව ගුරුවරුන්ගේ විස්තර ලැයිස්තුව");

    QWidget english;
    auto* untouched = new QLabel(tooLong, &english);
    untouched->setGeometry(0, 0, 60, 17);
    const QFont own = untouched->font();
    FontChanges none;
    shownIn(Language::English, *untouched, none);
    QCOMPARE(untouched->font(), own);
    QCOMPARE(textOverflows(&english).size(), 1);

    QWidget sinhala;
    auto* label = new QLabel(tooLong, &sinhala);
    label->setGeometry(0, 0, 60, 17);
    FontChanges changes;
    shownIn(Language::Sinhala, *label, changes);
    QVERIFY(label->font().pointSizeF() < own.pointSizeF());
    const int settled = changes.count;
    label->setText(tooLong + QLatin1Char(' ')); // asks its parent to lay out again
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    QVERIFY2(changes.count <= settled + 1 + 6, qPrintable(QString::number(changes.count - settled)));
    const int again = changes.count;
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    QCOMPARE(changes.count, again);
}

ROLLBOOK_TEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
