// "Detail view": the search as the user types in the search panel, the
// results grid, and picking a teacher from the grid.
#include "RecordScreen.h"
#include "RegisterModel.h"
#include "SearchPanel.h"
#include "ui/AppContext.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>

namespace rb {
namespace {

enum Tab { DetailView = 0, IndividualView = 1 };

} // namespace

QWidget* RecordScreen::buildSearchFrame()
{
    m_search = new SearchPanel(m_config, m_app.programFolder().searchAnimation());
    connect(m_search, &SearchPanel::textChanged, this, &RecordScreen::runSearch);
    connect(m_search, &SearchPanel::cancelClicked, this, &RecordScreen::cancelSearch);
    connect(m_grid, &QAbstractItemView::activated, this, &RecordScreen::pickGridRow);
    return m_search;
}

void RecordScreen::runSearch()
{
    if (const SearchOption* option = m_search->chosenOption()) {
        try {
            reloadRegister([&] {
                m_teachers.search(QString::fromLatin1(option->column), option->match, option->dateText,
                                  m_search->text());
            });
        } catch (const DbError& error) {
            showFailure(error);
        }
    }
    m_recordCount->setText(QString::number(m_register.recordCount()));
    m_search->showResultCount(m_register.recordCount());
    // The first match at the top of the grid, whatever was scrolled before.
    m_grid->scrollToTop();
}

void RecordScreen::cancelSearch()
{
    m_tabs->setCurrentIndex(IndividualView);
    if (!m_config.searchCancelEmptiesSearch)
        return;
    m_search->clearText();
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
    m_search->clearTextQuietly();
    // The teacher picked is shown: editing it is what comes next, or, for
    // an operator, another search.
    (m_cmdEdit->isEnabled() ? m_cmdEdit : m_searchButton)->setFocus(Qt::OtherFocusReason);
}

void RecordScreen::goToKey(const QVariant& key)
{
    const int row = m_teachers.rowOfKey(key);
    if (row >= 0)
        m_register.setAbsolutePosition(row + 1);
}

} // namespace rb
