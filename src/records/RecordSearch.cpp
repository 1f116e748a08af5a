// "Detail view": the search as the user types, the results grid, picking a
// teacher from the grid, and the search animation.
#include "LayoutParts.h"
#include "RecordScreen.h"
#include "RegisterModel.h"
#include "ui/AppContext.h"
#include "ui/MessageBox.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace rb {
namespace {

enum Tab { DetailView = 0, IndividualView = 1 };

constexpr int OptionsPerRow = 6;
const QSize AnimationSize(272, 60);

} // namespace

QWidget* RecordScreen::buildSearchFrame()
{
    auto* outer = layout::frame("Frame4");
    auto* search = layout::frame("FrSearch", QStringLiteral("Search By"));
    auto* options = new QGridLayout;
    options->setVerticalSpacing(2);
    for (int i = 0; i < m_config.searchOptions.size(); ++i) {
        const SearchOption& option = m_config.searchOptions[i];
        auto* radio = new QRadioButton(QString::fromLatin1(option.caption));
        radio->setObjectName(QString::fromLatin1(option.control));
        radio->setToolTip(QString::fromLatin1(option.tooltip));
        if (m_config.searchOptionsBlue)
            radio->setStyleSheet(QStringLiteral("color: blue;"));
        // Choosing an option only readies the box; the search runs on typing.
        connect(radio, &QRadioButton::clicked, this, [this] { m_txtSearch->setFocus(); });
        options->addWidget(radio, i / OptionsPerRow, i % OptionsPerRow);
        m_searchOptions.append(radio);
    }

    m_txtSearch = new QLineEdit;
    m_txtSearch->setObjectName(QStringLiteral("txtSearch"));
    connect(m_txtSearch, &QLineEdit::textChanged, this, &RecordScreen::runSearch);

    // The animation shows only while it plays; otherwise the area stays empty.
    m_animationArea = new QWidget;
    m_animationArea->setObjectName(QStringLiteral("Animation1"));
    m_animationArea->setFixedSize(AnimationSize);
    auto* video = new QVideoWidget(m_animationArea);
    video->setObjectName(QStringLiteral("AnimationVideo"));
    video->setGeometry(QRect(QPoint(0, 0), AnimationSize));
    video->hide();
    m_video = video;

    QPushButton* cancel = layout::button("cmdClose", QStringLiteral("Cancel"));
    if (m_config.searchCancelBold)
        layout::bold(cancel);
    connect(cancel, &QPushButton::clicked, this, &RecordScreen::cancelSearch);

    auto* tools = new QGridLayout;
    tools->addWidget(m_txtSearch, 0, 0, 1, 2);
    tools->addWidget(m_animationArea, 1, 0);
    tools->addWidget(cancel, 1, 1, Qt::AlignBottom);

    auto* searchLayout = new QHBoxLayout(search);
    searchLayout->addLayout(options);
    searchLayout->addSpacing(12);
    searchLayout->addLayout(tools);
    auto* outerLayout = new QVBoxLayout(outer);
    outerLayout->setContentsMargins(4, 4, 4, 4);
    outerLayout->addWidget(search);

    connect(m_grid, &QAbstractItemView::activated, this, &RecordScreen::pickGridRow);
    return outer;
}

void RecordScreen::runSearch()
{
    qsizetype chosen = -1;
    for (qsizetype i = 0; i < m_searchOptions.size(); ++i)
        if (m_searchOptions[i]->isChecked())
            chosen = i;
    if (chosen >= 0) {
        const SearchOption& option = m_config.searchOptions[chosen];
        try {
            reloadRegister([&] {
                m_teachers.search(QString::fromLatin1(option.column), option.match, option.dateText,
                                  m_txtSearch->text());
            });
        } catch (const DbError& error) {
            showFailure(error);
        }
    }
    m_label37->setText(QString::number(m_register.recordCount()));
}

void RecordScreen::cancelSearch()
{
    m_tabs->setCurrentIndex(IndividualView);
    if (!m_config.searchCancelEmptiesSearch)
        return;
    m_txtSearch->clear();
    ShowRecord();
    LockFields(true);
    ShowPicture();
}

void RecordScreen::pickGridRow(const QModelIndex& index)
{
    if (!index.isValid() || index.row() >= m_register.recordCount())
        return;
    m_register.setAbsolutePosition(index.row() + 1);
    const QVariant key = m_register.field(m_teachers.keyColumn());
    m_tabs->setCurrentIndex(IndividualView);
    ShowPicture();
    try {
        // Back to the whole register, on the teacher picked.
        reloadRegister([this] { m_teachers.showAll(); });
        goToKey(key);
    } catch (const DbError& error) {
        showFailure(error);
    }
    ShowCounter();
    const QSignalBlocker quiet(m_txtSearch);
    m_txtSearch->clear();
}

void RecordScreen::goToKey(const QVariant& key)
{
    const int row = m_teachers.rowOfKey(key);
    if (row >= 0)
        m_register.setAbsolutePosition(row + 1);
}

void RecordScreen::playAnimation()
{
    const QString path = m_app.programFolder().searchAnimation();
    if (!QFileInfo(path).isFile()) {
        stopAnimation();
        return;
    }
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        // Without an audio output the player refuses to play; on a machine
        // without sound it plays silently.
        m_player->setAudioOutput(new QAudioOutput(m_player));
        m_player->setVideoOutput(static_cast<QVideoWidget*>(m_video));
        m_player->setLoops(QMediaPlayer::Infinite);
        connect(m_player, &QMediaPlayer::playbackStateChanged, this,
                [this](QMediaPlayer::PlaybackState state) {
                    m_video->setVisible(state == QMediaPlayer::PlayingState);
                });
        // A file that cannot be played leaves the area empty, without a message.
        connect(m_player, &QMediaPlayer::errorOccurred, this, &RecordScreen::stopAnimation,
                Qt::QueuedConnection);
    }
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
}

void RecordScreen::stopAnimation()
{
    m_video->hide();
    if (!m_player)
        return;
    m_player->stop();
    m_player->setSource(QUrl());
}

} // namespace rb
