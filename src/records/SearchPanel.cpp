/*
 * Collects what to search for and shows how the search went, without searching itself. Typing and
 * clearText() go out as textChanged(); the receiver reads chosenOption() and text(), runs the
 * search and hands the number of rows back through showResultCount(). The option buttons are built
 * from the register's config, which the panel keeps by reference and which must therefore outlive
 * it.
 */
#include "SearchPanel.h"

#include "LayoutParts.h"
#include "ui/AnimationPlayer.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace rb {
namespace {

constexpr int OptionsPerRow = 6;
const QSize AnimationSize(272, 60);

} // namespace

SearchPanel::SearchPanel(const RegisterConfig& config, QString animationPath, QWidget* parent)
    : QGroupBox(parent)
    , m_config(config)
    , m_animationPath(std::move(animationPath))
{
    setObjectName(QStringLiteral("Frame4"));
    auto* search = layout::frame("FrSearch", tr("Search By"));
    auto* options = new QGridLayout;
    options->setVerticalSpacing(2);
    for (int i = 0; i < m_config.searchOptions.size(); ++i) {
        const SearchOption& option = m_config.searchOptions[i];
        auto* radio = new QRadioButton(QCoreApplication::translate("RegisterConfig", option.caption));
        radio->setObjectName(QString::fromLatin1(option.control));
        radio->setToolTip(QCoreApplication::translate("RegisterConfig", option.tooltip));
        if (m_config.searchOptionsBlue)
            radio->setStyleSheet(QStringLiteral("color: blue;"));
        // Choosing an option only readies the box; the search runs on typing.
        connect(radio, &QRadioButton::clicked, this, [this] { m_text->setFocus(); });
        // Fills the grid row by row: with six to a row, option 7 (counted from 0) lands in row 1,
        // column 1.
        options->addWidget(radio, i / OptionsPerRow, i % OptionsPerRow);
        // Kept in step with the config's list, because chosenOption() maps a button back to its
        // option by index alone.
        m_options.append(radio);
    }

    // The option lambdas above read m_text only when a button is clicked, so the box may be
    // created after they are connected.
    m_text = new QLineEdit;
    m_text->setObjectName(QStringLiteral("txtSearch"));
    connect(m_text, &QLineEdit::textChanged, this, &SearchPanel::textChanged);

    // The animation shows only while it plays; otherwise the area stays empty.
    auto* animationArea = new QWidget;
    animationArea->setObjectName(QStringLiteral("Animation1"));
    // The fixed size holds the place while nothing plays, so the controls around it do not move
    // when playback starts or stops.
    animationArea->setFixedSize(AnimationSize);
    m_player = AnimationPlayer::create(animationArea, this);

    QPushButton* cancel = layout::button("cmdClose", tr("Cancel"));
    if (m_config.searchCancelBold)
        layout::bold(cancel);
    connect(cancel, &QPushButton::clicked, this, &SearchPanel::cancelClicked);
    m_cancel = cancel;

    m_found = new QLabel;
    m_found->setObjectName(QStringLiteral("SearchCount"));

    auto* tools = new QGridLayout;
    tools->addWidget(m_text, 0, 0, 1, 2);
    tools->addWidget(m_found, 2, 0, 1, 2);
    tools->addWidget(animationArea, 1, 0);
    tools->addWidget(cancel, 1, 1, Qt::AlignBottom);

    auto* searchLayout = new QHBoxLayout(search);
    searchLayout->addLayout(options);
    searchLayout->addSpacing(12);
    searchLayout->addLayout(tools);
    auto* outerLayout = new QVBoxLayout(this);
    outerLayout->setContentsMargins(4, 4, 4, 4);
    outerLayout->addWidget(search);
}

void SearchPanel::showResultCount(int count)
{
    const QString found = tr("%1 Record(s) found").arg(count);
    m_found->setText(found);
    m_text->setAccessibleDescription(found);
    QAccessibleEvent changed(m_text, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

SearchPanel::~SearchPanel()
{
    // The player goes before the video widget it draws into.
    delete m_player;
}

// Null until the user checks an option, as none is checked at construction. The pointer leads into
// the config's own list and is good only while that list stays unchanged.
const SearchOption* SearchPanel::chosenOption() const
{
    const SearchOption* chosen = nullptr;
    for (qsizetype i = 0; i < m_options.size(); ++i)
        if (m_options[i]->isChecked())
            chosen = &m_config.searchOptions[i];
    return chosen;
}

QString SearchPanel::text() const
{
    return m_text->text();
}

// A box that is already empty does not change, so no textChanged() follows.
void SearchPanel::clearText()
{
    m_text->clear();
}

void SearchPanel::clearTextQuietly()
{
    // Holds back the box's signals until this method returns, so that clear() does not reach
    // textChanged().
    const QSignalBlocker quiet(m_text);
    m_text->clear();
    // No search has run on the empty box: no count to show.
    m_found->clear();
    m_text->setAccessibleDescription({});
}

void SearchPanel::playAnimation()
{
    m_player->play(m_animationPath);
}

void SearchPanel::stopAnimation()
{
    m_player->stop();
}

} // namespace rb
