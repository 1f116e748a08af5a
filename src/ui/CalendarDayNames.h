#pragma once

class QCalendarWidget;

namespace rb {

// The calendar's own day names are cut to fit its narrow columns, and its
// single letters are the first character of each name: in Sinhala and Tamil
// half a letter, or the same one for two days. Over its header row this puts
// each day's narrow name as the language writes it (ඉ, ස ... / ஞா, தி ...),
// from the calendar's locale; with `show` false it takes them away again.
void showNarrowDayNames(QCalendarWidget* calendar, bool show);

} // namespace rb
