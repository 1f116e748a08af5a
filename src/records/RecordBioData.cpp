// "Bio data": the sheet prints the boxes of the screen as they stand, saved
// or not, so that a teacher being typed can be printed too.
#include "RecordScreen.h"
#include "data/Language.h"
#include "reportengine/BioDataSheet.h"
#include "ui/AppContext.h"
#include "ui/EntryBoxes.h"
#include "ui/ReportPreview.h"

#include <QLocale>

namespace rb {

void RecordScreen::printBioData()
{
    BioDataTexts texts;
    for (const QString& name : bioDataBoxes()) {
        QWidget* box = control(name);
        if (const auto* picker = qobject_cast<const DatePicker*>(box)) {
            const QDate date = QDate::fromString(picker->storedValue().toString(), Qt::ISODate);
            texts.insert(name, date.isValid() ? localDateText(date, shortDateFormat()) : QString());
        } else {
            texts.insert(name, boxText(box));
        }
    }
    ReportPreview::open(makeBioDataSheet(texts, m_app.schoolName(), m_app.logoPath(), m_app.programFolder(),
                                         report::ReportRows::fromRecordSet(m_register)),
                        window(), m_connection);
}

} // namespace rb
