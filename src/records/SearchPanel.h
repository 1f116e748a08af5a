#pragma once

#include "RegisterConfig.h"

#include <QGroupBox>
#include <QList>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace rb {

class AnimationPlayer;

// The search panel of "Detail view" (Frame4): the register's search options,
// the search box, the search animation and "Cancel". It only collects: the
// record screen runs the search whenever the text changes.
class SearchPanel : public QGroupBox
{
    Q_OBJECT

public:
    // `animationPath` is the animation played while the panel is shown.
    SearchPanel(const RegisterConfig& config, QString animationPath, QWidget* parent = nullptr);
    ~SearchPanel() override;

    // The option chosen, or none.
    const SearchOption* chosenOption() const;
    QString text() const;
    // Empties the search box; the emptied text is searched for like any other.
    void clearText();
    // Empties the search box without a search.
    void clearTextQuietly();

    // Plays the animation when its file can be played; otherwise the area stays empty.
    void playAnimation();
    void stopAnimation();

    QAbstractButton* cancelButton() const { return m_cancel; }
    // Shows how many teachers the search found beside the search box, where
    // the eye is while typing, and tells a screen reader: the count becomes
    // the box's description.
    void showResultCount(int count);

Q_SIGNALS:
    void textChanged();
    void cancelClicked();

private:
    const RegisterConfig& m_config;
    QString m_animationPath;
    QList<QRadioButton*> m_options; // in the order of the config's options
    QLineEdit* m_text = nullptr;
    QAbstractButton* m_cancel = nullptr;
    QLabel* m_found = nullptr;
    AnimationPlayer* m_player = nullptr; // deleted before the video area it draws into
};

} // namespace rb
