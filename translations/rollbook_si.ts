<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="si_LK">
<context>
    <name>AppContext</name>
    <message>
        <source>Administrator Log On</source>
        <translation>පරිපාලක ලෙස ඇතුළු වී ඇත</translation>
    </message>
    <message>
        <source>User Log On</source>
        <extracomment>An operator is logged on</extracomment>
        <translation>පරිශීලක ලෙස ඇතුළු වී ඇත</translation>
    </message>
</context>
<context>
    <name>BioDataSheet</name>
    <message>
        <source>Name with Initials</source>
        <translation>මුලකුරු සමඟ නම</translation>
    </message>
    <message>
        <source>Denoted by  Initials</source>
        <extracomment>A caption of the bio-data sheet: the names that the initials stand for.</extracomment>
        <translation>මුලකුරුවලින් දැක්වෙන නම්</translation>
    </message>
    <message>
        <source>Salary Sheet No</source>
        <translation>වැටුප් ලේඛන අංකය</translation>
    </message>
    <message>
        <source>Permenent Address</source>
        <translation>ස්ථිර ලිපිනය</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>ස්ත්‍රී/පුරුෂ භාවය</translation>
    </message>
    <message>
        <source>Civil Status</source>
        <translation>සිවිල් තත්ත්වය</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>උපන් දිනය</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>විද්‍යුත් තැපෑල</translation>
    </message>
    <message>
        <source>NIC Number</source>
        <extracomment>A caption of the bio-data sheet: national identity card number.</extracomment>
        <translation>ජාතික හැඳුනුම්පත් අංකය</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>ආගම</translation>
    </message>
    <message>
        <source>Phone No 1</source>
        <extracomment>A caption of the bio-data sheet: the first (home) phone number.</extracomment>
        <translation>දුරකථන අංකය 1</translation>
    </message>
    <message>
        <source>Phone No 11</source>
        <extracomment>A caption of the bio-data sheet: the second phone number (the mobile); &quot;11&quot; stands for &quot;II&quot;.</extracomment>
        <translation>දුරකථන අංකය 2</translation>
    </message>
    <message>
        <source>First Appoinment Date</source>
        <translation>පළමු පත්වීමේ දිනය</translation>
    </message>
    <message>
        <source>Appointed Subjects</source>
        <translation>පත්වීම් විෂයයන්</translation>
    </message>
    <message>
        <source>Edu; Qualification</source>
        <extracomment>A caption of the bio-data sheet: educational qualification, abbreviated.</extracomment>
        <translation>අධ්‍යාපන සුදුසුකම්</translation>
    </message>
    <message>
        <source>Prof; Qualification</source>
        <extracomment>A caption of the bio-data sheet: professional qualification, abbreviated.</extracomment>
        <translation>වෘත්තීය සුදුසුකම්</translation>
    </message>
    <message>
        <source>School Name</source>
        <translation>පාසලේ නම</translation>
    </message>
    <message>
        <source>Bio Data</source>
        <extracomment>The window title of the bio-data sheet&apos;s preview and the sheet&apos;s own title.</extracomment>
        <translation>ජීව දත්ත</translation>
    </message>
    <message>
        <source>Bio-data sheet</source>
        <extracomment>What a screen reader calls the bio-data sheet (a teacher&apos;s details on one page), its print job and the file name proposed for it.</extracomment>
        <translation>ජීව දත්ත පත්‍රය</translation>
    </message>
    <message>
        <source>Page Number</source>
        <extracomment>Page footer: followed by the page&apos;s number.</extracomment>
        <translation>පිටු අංකය</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>The database file &quot;%1&quot; does not exist.</source>
        <translation>&quot;%1&quot; දත්ත ගබඩා ගොනුව නොපවතී.</translation>
    </message>
    <message>
        <source>No key is configured for the database file &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; දත්ත ගබඩා ගොනුව සඳහා යතුරක් සකසා නැත.</translation>
    </message>
    <message>
        <source>A new database needs a key.</source>
        <translation>නව දත්ත ගබඩාවකට යතුරක් අවශ්‍යයි.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; already exists.</source>
        <translation>&quot;%1&quot; දත්ත ගබඩා ගොනුව දැනටමත් පවතී.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; cannot be created: %2</source>
        <translation>&quot;%1&quot; දත්ත ගබඩා ගොනුව සෑදිය නොහැක: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an empty file.</source>
        <translation>&quot;%1&quot; හිස් ගොනුවක් නොවේ.</translation>
    </message>
    <message>
        <source>The database connection is closed.</source>
        <translation>දත්ත ගබඩා සම්බන්ධතාවය වසා ඇත.</translation>
    </message>
    <message>
        <source>The database server reported a failure.</source>
        <translation>දත්ත ගබඩා සේවාදායකය දෝෂයක් වාර්තා කළේය.</translation>
    </message>
</context>
<context>
    <name>CopySupport</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be written.</source>
        <translation>&quot;%1&quot; ෆෝල්ඩරයට ලිවිය නොහැක.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; holds a row in its table %2 that this program cannot keep: %3</source>
        <translation>&quot;%1&quot; දත්ත ගබඩාවේ %2 වගුවේ මෙම වැඩසටහනට තබාගත නොහැකි පේළියක් ඇත: %3</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>The file is not UTF-8 text. Save it from the spreadsheet as &quot;CSV UTF-8&quot; and choose it again.</source>
        <translation>ගොනුව UTF-8 පෙළක් නොවේ. පැතුරුම්පතෙන් එය &quot;CSV UTF-8&quot; ලෙස සුරකා නැවත තෝරන්න.</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>ගොනුව කියවිය නොහැකි විය: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>%1 ගොනුව ලිවිය නොහැකි විය: %2</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>ගොනුව හිස් ය.</translation>
    </message>
    <message>
        <source>A quote opened on line %1 of the file is never closed.</source>
        <translation>ගොනුවේ %1 වන පේළියේ ආරම්භ කළ උද්ධෘත ලකුණක් කිසිදා වසා නැත.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>%1 ගොනුව විවෘත කළ නොහැකි විය: %2</translation>
    </message>
    <message>
        <source>The file %1 is larger than %2 MB, the most that is read as a spreadsheet. Split it into smaller files and import them one by one.</source>
        <translation>%1 ගොනුව %2 MB ට වඩා විශාල ය; පැතුරුම්පතක් ලෙස කියවිය හැකි උපරිමය එයයි. එය කුඩා ගොනු කිහිපයකට බෙදා එකින් එක ආයාත කරන්න.</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The configuration file &quot;%1&quot; with the key of the database file &quot;%2&quot; is missing or cannot be read.</source>
        <translation>&quot;%2&quot; දත්ත ගබඩා ගොනුවේ යතුර සහිත &quot;%1&quot; වින්‍යාස ගොනුව නැත, නැතහොත් කියවිය නොහැක.</translation>
    </message>
    <message>
        <source>No key for the database file &quot;%1&quot; is set in &quot;%2&quot; ([Database] Password=).</source>
        <translation>&quot;%2&quot; හි &quot;%1&quot; දත්ත ගබඩා ගොනුව සඳහා යතුරක් සකසා නැත ([Database] Password=).</translation>
    </message>
    <message>
        <source>The configuration file &quot;%1&quot; cannot be created: %2</source>
        <translation>&quot;%1&quot; වින්‍යාස ගොනුව සෑදිය නොහැක: %2</translation>
    </message>
    <message>
        <source>The configuration file &quot;%1&quot; cannot be written.</source>
        <translation>&quot;%1&quot; වින්‍යාස ගොනුවට ලිවිය නොහැක.</translation>
    </message>
    <message>
        <source>The configuration file &quot;%1&quot; names the database engine &quot;%2&quot;; this program knows only &quot;postgresql&quot; (or no Engine= for the file).</source>
        <translation>&quot;%1&quot; වින්‍යාස ගොනුවේ දත්ත ගබඩා එන්ජිම ලෙස &quot;%2&quot; නම් කර ඇත; මෙම වැඩසටහන දන්නේ &quot;postgresql&quot; පමණි (නැතහොත් ගොනුවක් සඳහා Engine= නොමැතිව).</translation>
    </message>
    <message>
        <source>The configuration file &quot;%1&quot; names a database server but no connection to it ([Database] Connection=).</source>
        <translation>&quot;%1&quot; වින්‍යාස ගොනුවේ දත්ත ගබඩා සේවාදායකයක් නම් කර ඇති නමුත් එයට සම්බන්ධතාවක් නම් කර නැත ([Database] Connection=).</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; does not exist.</source>
        <translation>&quot;%1&quot; දත්ත ගබඩා ගොනුව නොපවතී.</translation>
    </message>
</context>
<context>
    <name>DatabaseBackup</name>
    <message>
        <source>The copy could not be written in full: %1</source>
        <translation>පිටපත සම්පූර්ණයෙන් ලිවිය නොහැකි විය: %1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>&quot;%1&quot; ෆෝල්ඩරය නොපවතී.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder; the backup needs another name.</source>
        <translation>&quot;%1&quot; යනු ෆෝල්ඩරයකි; උපස්ථ පිටපතට වෙනත් නමක් අවශ්‍යයි.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the database in use; the backup needs another name or folder.</source>
        <translation>&quot;%1&quot; යනු භාවිතයේ පවතින දත්ත ගබඩාවයි; උපස්ථ පිටපතට වෙනත් නමක් හෝ ෆෝල්ඩරයක් අවශ්‍යයි.</translation>
    </message>
    <message>
        <source>The copy could not be written to the disk: %1</source>
        <translation>පිටපත තැටියට ලිවිය නොහැකි විය: %1</translation>
    </message>
    <message>
        <source>The copy could not be named &quot;%1&quot;: %2</source>
        <translation>පිටපත &quot;%1&quot; ලෙස නම් කළ නොහැකි විය: %2</translation>
    </message>
</context>
<context>
    <name>DatabaseCheck</name>
    <message>
        <source>The file &quot;%1&quot; is damaged: %2</source>
        <translation>&quot;%1&quot; ගොනුව හානි වී ඇත: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Rollbook database: it has no table %2.</source>
        <translation>&quot;%1&quot; ගොනුව Rollbook දත්ත ගබඩාවක් නොවේ: එහි %2 වගුව නැත.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Rollbook database: the columns of its table %2 are not those of this program.</source>
        <translation>&quot;%1&quot; ගොනුව Rollbook දත්ත ගබඩාවක් නොවේ: එහි %2 වගුවේ තීරු මෙම වැඩසටහනේ තීරු නොවේ.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has no settings row; the program cannot start with it.</source>
        <translation>&quot;%1&quot; ගොනුවේ සැකසුම් පේළියක් නැත; එය සමඟ වැඩසටහන ආරම්භ කළ නොහැක.</translation>
    </message>
</context>
<context>
    <name>DatabaseSetup</name>
    <message>
        <source>&quot;%1&quot; already exists; setup never replaces a database or its configuration.</source>
        <translation>&quot;%1&quot; දැනටමත් පවතී; ස්ථාපනය කිසි විටෙකත් දත්ත ගබඩාවක් හෝ එහි වින්‍යාසය උඩින් නොලියයි.</translation>
    </message>
    <message>
        <source>The database %1 already holds tables; setup uses only an empty database, and never changes one in use.</source>
        <translation>%1 දත්ත ගබඩාවේ දැනටමත් වගු ඇත; ස්ථාපනය භාවිත කරන්නේ හිස් දත්ත ගබඩාවක් පමණි, භාවිතයේ පවතින එකක් කිසි විටෙකත් වෙනස් නොකරයි.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>&quot;%1&quot; ෆෝල්ඩරය සෑදිය නොහැක.</translation>
    </message>
</context>
<context>
    <name>DbError</name>
    <message>
        <source>The database was replaced by a restore of a backup after this program opened it, so nothing could be saved. What you typed is still on the screen. Close the program and start it again to work with the restored database.</source>
        <translation>මෙම වැඩසටහන දත්ත ගබඩාව විවෘත කළ පසු උපස්ථ පිටපතක් ප්‍රතිස්ථාපනය කිරීමෙන් එය ආදේශ විය; එබැවින් කිසිවක් සුරැකිය නොහැකි විය. ඔබ ටයිප් කළ දේ තවමත් තිරයේ ඇත. ප්‍රතිස්ථාපනය කළ දත්ත ගබඩාව සමඟ වැඩ කිරීමට වැඩසටහන වසා නැවත ආරම්භ කරන්න.</translation>
    </message>
    <message>
        <source>Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.</source>
        <translation>BOF හෝ EOF සත්‍ය වේ, නැතහොත් වත්මන් පේළිය මකා දමා ඇත. ඉල්ලූ මෙහෙයුමට වත්මන් පේළියක් අවශ්‍ය වේ.</translation>
    </message>
    <message>
        <source>The row was changed through another connection after it was read; nothing was written.</source>
        <translation>පේළිය කියවූ පසු වෙනත් සම්බන්ධතාවක් හරහා එය වෙනස් කර ඇත; කිසිවක් ලියා නැත.</translation>
    </message>
    <message>
        <source>The row is no longer stored under its key; nothing was written.</source>
        <translation>පේළිය තවදුරටත් එහි යතුර යටතේ ගබඩා කර නැත; කිසිවක් ලියා නැත.</translation>
    </message>
</context>
<context>
    <name>DetailReports</name>
    <message>
        <source>Duradev Details</source>
        <extracomment>Caption of a details option and title of its list: every teacher. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member of the register.</extracomment>
        <translation>ගුරු විස්තර</translation>
    </message>
    <message>
        <source>Subject Details (Present)</source>
        <extracomment>Caption of a details option and title of its list: the teachers of the present subject typed.</extracomment>
        <translation>විෂය විස්තර (වත්මන්)</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>ආගම</translation>
    </message>
    <message>
        <source>Civil Status</source>
        <translation>සිවිල් තත්ත්වය</translation>
    </message>
    <message>
        <source>Duradev Grade</source>
        <extracomment>Caption of a details option and title of its list: the teachers of one service grade.</extracomment>
        <translation>ගුරු ශ්‍රේණිය</translation>
    </message>
    <message>
        <source>Educational Qualification</source>
        <translation>අධ්‍යාපන සුදුසුකම්</translation>
    </message>
    <message>
        <source>Professional Qualification</source>
        <translation>වෘත්තීය සුදුසුකම්</translation>
    </message>
    <message>
        <source>All Duradevs - %1</source>
        <extracomment>Subtitle of the list of every teacher; %1 is the school&apos;s name.</extracomment>
        <translation>සියලු ගුරුවරු - %1</translation>
    </message>
    <message>
        <source>%1 Duradevs - %2</source>
        <extracomment>Subtitle of a list; %1 is the present subject (as stored) or the civil status chosen, %2 the school&apos;s name.</extracomment>
        <translation>%1 ගුරුවරු - %2</translation>
    </message>
    <message>
        <source>%1s List - %2</source>
        <extracomment>Subtitle of the list of one religion; %1 is the religion as chosen (&quot;Buddhist&quot;), %2 the school&apos;s name.</extracomment>
        <translation>%1 ලැයිස්තුව - %2</translation>
    </message>
    <message>
        <source>%1- Duradevs - %2</source>
        <extracomment>Subtitle of the list of one grade; %1 is the grade as chosen (&quot;SLTS I&quot;), %2 the school&apos;s name.</extracomment>
        <translation>%1- ගුරුවරු - %2</translation>
    </message>
    <message>
        <source>%1 - Holders - %2</source>
        <extracomment>Subtitle of the list of one qualification; %1 is the qualification as chosen (&quot;BSc&quot;), %2 the school&apos;s name.</extracomment>
        <translation>%1 - දරන්නන් - %2</translation>
    </message>
    <message>
        <source>Please select Details option</source>
        <translation>විස්තර විකල්පය තෝරන්න</translation>
    </message>
    <message>
        <source>Error Selection</source>
        <translation>තේරීමේ දෝෂය</translation>
    </message>
    <message>
        <source>Please Type Subject Name</source>
        <translation>විෂයයේ නම ටයිප් කරන්න</translation>
    </message>
    <message>
        <source>Error Subject</source>
        <translation>විෂය දෝෂය</translation>
    </message>
    <message>
        <source>Please select a religion from the list.</source>
        <translation>ලැයිස්තුවෙන් ආගමක් තෝරන්න.</translation>
    </message>
    <message>
        <source>Error Religion</source>
        <translation>ආගම දෝෂය</translation>
    </message>
    <message>
        <source>Please select a civil status from the list.</source>
        <translation>ලැයිස්තුවෙන් සිවිල් තත්ත්වයක් තෝරන්න.</translation>
    </message>
    <message>
        <source>Error Civil Status</source>
        <translation>සිවිල් තත්ත්ව දෝෂය</translation>
    </message>
    <message>
        <source>Please Select Duradev Grade </source>
        <translation>ගුරු ශ්‍රේණිය තෝරන්න </translation>
    </message>
    <message>
        <source>Error Grade</source>
        <translation>ශ්‍රේණි දෝෂය</translation>
    </message>
    <message>
        <source>Please Select Edu: Qualification </source>
        <translation>අධ්‍යාපන සුදුසුකම තෝරන්න </translation>
    </message>
    <message>
        <source>Error Edu: Quali:</source>
        <translation>අධ්‍යාපන සුදුසුකම් දෝෂය</translation>
    </message>
    <message>
        <source>Please Select Pro: Qualification </source>
        <translation>වෘත්තීය සුදුසුකම තෝරන්න </translation>
    </message>
    <message>
        <source>Error Pro: Quali:</source>
        <translation>වෘත්තීය සුදුසුකම් දෝෂය</translation>
    </message>
</context>
<context>
    <name>ExperienceReports</name>
    <message>
        <source>Life Experience </source>
        <extracomment>An option and the title of its list: the years since the teacher&apos;s birth.</extracomment>
        <translation>වයස </translation>
    </message>
    <message>
        <source>Life Exp:</source>
        <extracomment>Short for &quot;Life Experience&quot;, between the boxes of the lowest and highest years.</extracomment>
        <translation>වයස:</translation>
    </message>
    <message>
        <source>Service Experience </source>
        <extracomment>An option and the title of its list: the years since the teacher&apos;s first appointment.</extracomment>
        <translation>සේවා කාලය </translation>
    </message>
    <message>
        <source>Service Exp:</source>
        <extracomment>Short for &quot;Service Experience&quot;, between the boxes of the lowest and highest years.</extracomment>
        <translation>සේවා කාලය:</translation>
    </message>
    <message>
        <source>Current School  Experience </source>
        <extracomment>An option and the title of its list: the years since the teacher&apos;s appointment to this school.</extracomment>
        <translation>මෙම පාසලේ සේවා කාලය </translation>
    </message>
    <message>
        <source>Curr: School Exp:</source>
        <extracomment>Short for &quot;Current School Experience&quot;, between the boxes of the lowest and highest years.</extracomment>
        <translation>පාසලේ කාලය:</translation>
    </message>
    <message>
        <source>%1 &gt;= %2 &lt; %3  (%1 to %4 Year(s))</source>
        <extracomment>Subtitle of an experience list: %1 is the lowest years as typed, %2 the kind of experience (&quot;Life Experience &quot;), %3 the highest years as typed (not included), %4 the last years included.</extracomment>
        <translation>%1 &gt;= %2 &lt; %3  (අවුරුදු %1 සිට %4 දක්වා)</translation>
    </message>
</context>
<context>
    <name>FieldColumns</name>
    <message>
        <source>Sex</source>
        <translation>ස්ත්‍රී/පුරුෂ භාවය</translation>
    </message>
    <message>
        <source>NIC No</source>
        <extracomment>A column of the field lists: national identity card number.</extracomment>
        <translation>ජා.හැ.අ.</translation>
    </message>
    <message>
        <source>Ethnic Group</source>
        <translation>ජාතිය</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>ආගම</translation>
    </message>
    <message>
        <source>Civil Status</source>
        <translation>සිවිල් තත්ත්වය</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>උපන් දිනය</translation>
    </message>
    <message>
        <source>Email Add:</source>
        <extracomment>A column of the field lists: e-mail address, abbreviated.</extracomment>
        <translation>වි. තැපැල් ලිපිනය</translation>
    </message>
    <message>
        <source>Phone No:</source>
        <translation>දුරකථන අංකය</translation>
    </message>
    <message>
        <source>Mobile No:</source>
        <translation>ජංගම දුරකථන අංකය</translation>
    </message>
    <message>
        <source>Edu: Qualification</source>
        <extracomment>A column of the field lists: educational qualification, abbreviated.</extracomment>
        <translation>අධ්‍යාපන සුදුසුකම්</translation>
    </message>
    <message>
        <source>Prof: Qualification</source>
        <extracomment>A column of the field lists: professional qualification, abbreviated.</extracomment>
        <translation>වෘත්තීය සුදුසුකම්</translation>
    </message>
    <message>
        <source>Duradev Grade</source>
        <extracomment>A column of the field lists: the teacher&apos;s service grade. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member of the register.</extracomment>
        <translation>ගුරු ශ්‍රේණිය</translation>
    </message>
    <message>
        <source>First App. Date</source>
        <extracomment>A column of the field lists: the date of the first appointment, abbreviated.</extracomment>
        <translation>පළමු පත්වීමේ දිනය</translation>
    </message>
    <message>
        <source>Appointed Subject</source>
        <translation>පත්වීම් විෂය</translation>
    </message>
    <message>
        <source>Previous School</source>
        <translation>පෙර පාසල</translation>
    </message>
    <message>
        <source>Salary Sheet No</source>
        <translation>වැටුප් ලේඛන අංකය</translation>
    </message>
    <message>
        <source>Increment Month</source>
        <extracomment>A column of the field lists: the date of the yearly salary increment.</extracomment>
        <translation>වැටුප් වර්ධක මාසය</translation>
    </message>
    <message>
        <source>Address I</source>
        <extracomment>A column of the field lists: the first line of the address.</extracomment>
        <translation>ලිපිනය I</translation>
    </message>
    <message>
        <source>Address II</source>
        <extracomment>A column of the field lists: the second line of the address.</extracomment>
        <translation>ලිපිනය II</translation>
    </message>
    <message>
        <source>Address III</source>
        <extracomment>A column of the field lists: the third line of the address.</extracomment>
        <translation>ලිපිනය III</translation>
    </message>
    <message>
        <source>Present subj:</source>
        <extracomment>A column of the field lists: the subject the teacher teaches now, abbreviated.</extracomment>
        <translation>වත්මන් විෂය</translation>
    </message>
</context>
<context>
    <name>FieldReports</name>
    <message>
        <source>Duradevs&apos; details</source>
        <extracomment>Title of the list of every teacher with three chosen columns. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member of the register.</extracomment>
        <translation>ගුරුවරුන්ගේ විස්තර</translation>
    </message>
    <message>
        <source>Duradevs&apos; details - %1</source>
        <extracomment>Title of the list of every teacher with one chosen column; %1 is its heading.</extracomment>
        <translation>ගුරුවරුන්ගේ විස්තර - %1</translation>
    </message>
    <message>
        <source>Duradevs&apos; List</source>
        <extracomment>Title of the ruled list of every teacher without date and signature cells.</extracomment>
        <translation>ගුරු ලැයිස්තුව</translation>
    </message>
    <message>
        <source>Signature sheet</source>
        <extracomment>What a screen reader calls the signature sheet, its print job and the file name proposed for it.</extracomment>
        <translation>අත්සන් පත්‍රය</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: keep the pattern in brackets as it is</extracomment>
        <translation>සියලු ගොනු (*)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <extracomment>A file dialog&apos;s filter: keep the pattern in brackets as it is</extracomment>
        <translation>PDF ගොනු (*.pdf)</translation>
    </message>
    <message>
        <source>Spreadsheet files (*.csv *.txt)</source>
        <extracomment>A file dialog&apos;s filter: keep the patterns in brackets as they are</extracomment>
        <translation>පැතුරුම්පත් ගොනු (*.csv *.txt)</translation>
    </message>
</context>
<context>
    <name>FileEngine</name>
    <message>
        <source>The database file &quot;%1&quot; cannot be opened: %2</source>
        <translation>&quot;%1&quot; දත්ත ගබඩා ගොනුව විවෘත කළ නොහැක: %2</translation>
    </message>
    <message>
        <source>The configured key does not open the database file &quot;%1&quot;.</source>
        <translation>සකසා ඇති යතුරෙන් &quot;%1&quot; දත්ත ගබඩා ගොනුව විවෘත නොවේ.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Rollbook database.</source>
        <translation>&quot;%1&quot; ගොනුව Rollbook දත්ත ගබඩාවක් නොවේ.</translation>
    </message>
</context>
<context>
    <name>FirstStart</name>
    <message>
        <source>There is no Rollbook database in &quot;%1&quot; yet.

Create a new database there now? It starts with no teachers, the school&apos;s placeholder name and an administrator account.</source>
        <translation>&quot;%1&quot; හි තවම Rollbook දත්ත ගබඩාවක් නැත.

දැන් එහි නව දත්ත ගබඩාවක් සාදන්නද? එය ගුරුවරුන් නොමැතිව, පාසලේ තාවකාලික නම සහ පරිපාලක ගිණුමක් සමඟ ආරම්භ වේ.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be run: %2</source>
        <translation>&quot;%1&quot; ධාවනය කළ නොහැකි විය: %2</translation>
    </message>
    <message>
        <source>The database could not be created.

%1</source>
        <translation>දත්ත ගබඩාව සෑදිය නොහැකි විය.

%1</translation>
    </message>
</context>
<context>
    <name>FolderCopy</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>&quot;%1&quot; ෆෝල්ඩරය නොපවතී.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>&quot;%1&quot; ෆෝල්ඩරය සෑදිය නොහැක.</translation>
    </message>
</context>
<context>
    <name>GreetingCard</name>
    <message>
        <source>It&apos;s your birthday, so sit back, relax and don&apos;t do a thing. That should be really easy for you. Just pretend you&apos;re at work. Happy birthday!</source>
        <translation>අද ඔබේ උපන් දිනයයි; එබැවින් සැනසිල්ලේ විවේක ගන්න, කිසිවක් නොකරන්න. එය ඔබට ඉතා පහසු විය යුතුයි. ඔබ රාජකාරියේ සිටිනවා යැයි සිතන්න. සුබ උපන් දිනයක්!</translation>
    </message>
    <message>
        <source>Motivate and Inspire are words that come in mind when I think about you, because that is what you do. Happy birthday.</source>
        <translation>ඔබ ගැන සිතන විට මතකයට එන වචන වන්නේ අභිප්‍රේරණය සහ දිරිගැන්වීමයි; මන්ද ඔබ කරන්නේ එයයි. සුබ උපන් දිනයක්.</translation>
    </message>
    <message>
        <source>Thanks up for brightening up every day at work by being funny and smart. We 
always knew that there was something different about you from the very start. 
Happy birthday.</source>
        <translation>විනෝදජනක හා බුද්ධිමත් ලෙස සේවා ස්ථානයේ සෑම දිනයක්ම ප්‍රබෝධමත් කිරීම ගැන ස්තුතියි. ඔබ තුළ 
වෙනස් යමක් ඇති බව අපි මුල සිටම දැන සිටියෙමු. 
සුබ උපන් දිනයක්.</translation>
    </message>
    <message>
        <source>Happy Birthday. Wishing you more glorious and wonderful years on the surface of the earth - or wherever you might be.</source>
        <translation>සුබ උපන් දිනයක්. පෘථිවි තලයේ - නැතහොත් ඔබ කොතැනක සිටියත් - තවත් තේජාන්විත හා අසිරිමත් වසර රැසක් ලැබේවා!</translation>
    </message>
    <message>
        <source>Many happy returns of the day</source>
        <translation>මෙවැනි සුබ දින තව තවත් උදාවේවා</translation>
    </message>
    <message>
        <source>Dear</source>
        <extracomment>Before the teacher&apos;s title and name: Dear Mr. Perera</extracomment>
        <translation>ආදරණීය</translation>
    </message>
    <message>
        <source>Principal, Staff and Students</source>
        <translation>විදුහල්පති, කාර්ය මණ්ඩලය සහ සිසුන්</translation>
    </message>
</context>
<context>
    <name>HistoryChain</name>
    <message>
        <source>The history of changes is missing from the database &quot;%1&quot;: its table was removed outside the program, so nothing can be recorded or changed. The administrator can still log in and restore a backup on the Backup screen.</source>
        <translation>&quot;%1&quot; දත්ත ගබඩාවේ වෙනස්කම් ඉතිහාසය අතුරුදහන් වී ඇත: එහි වගුව වැඩසටහනෙන් පිටත ඉවත් කර ඇති බැවින් කිසිවක් සටහන් කිරීමට හෝ වෙනස් කිරීමට නොහැක. පරිපාලකට තවමත් ඇතුළු වී උපස්ථ පිටපත් තිරයෙන් උපස්ථ පිටපතක් ප්‍රතිස්ථාපනය කළ හැක.</translation>
    </message>
    <message>
        <source>Entries before entry %1 are missing.</source>
        <translation>සටහන් අංක %1 ට පෙර සටහන් අතුරුදහන් වී ඇත.</translation>
    </message>
    <message>
        <source>Entry %1 is out of order.</source>
        <translation>සටහන් අංක %1 නියමිත අනුපිළිවෙළේ නැත.</translation>
    </message>
    <message>
        <source>Entry %1 does not follow the entry before it: an entry was removed or inserted there.</source>
        <translation>සටහන් අංක %1 එයට පෙර සටහනට අනුගත නොවේ: එතැන සටහනක් ඉවත් කර හෝ ඇතුළු කර ඇත.</translation>
    </message>
    <message>
        <source>Entry %1 was changed after it was written.</source>
        <translation>සටහන් අංක %1 ලියූ පසු වෙනස් කර ඇත.</translation>
    </message>
    <message>
        <source>The history was replaced or emptied: entry %1, the newest this workstation saw, and the entries before it are no longer in it.</source>
        <translation>ඉතිහාසය ආදේශ කර හෝ හිස් කර ඇත: මෙම පරිගණකය දුටු නවතම සටහන වූ සටහන් අංක %1 සහ ඊට පෙර සටහන් තවදුරටත් එහි නැත.</translation>
    </message>
    <message>
        <source>The newest entries, up to entry %1 that was seen before, are missing.</source>
        <translation>කලින් දුටු සටහන් අංක %1 දක්වා වූ නවතම සටහන් අතුරුදහන් වී ඇත.</translation>
    </message>
    <message>
        <source>Entry %1, seen before, is no longer in the history.</source>
        <translation>කලින් දුටු සටහන් අංක %1 තවදුරටත් ඉතිහාසයේ නැත.</translation>
    </message>
</context>
<context>
    <name>HistoryReport</name>
    <message>
        <source>%1 (carried over)</source>
        <extracomment>An entry of the history of changes carried over from a replaced database by a restore; %1 is the kind of entry (&quot;Teacher edited&quot;).</extracomment>
        <translation>%1 (ගෙන එන ලදී)</translation>
    </message>
    <message>
        <source>History of changes</source>
        <translation>වෙනස්කම් ඉතිහාසය</translation>
    </message>
</context>
<context>
    <name>HistoryText</name>
    <message>
        <source>(empty)</source>
        <extracomment>A value of a history entry that was empty.</extracomment>
        <translation>(හිස්)</translation>
    </message>
    <message>
        <source>added</source>
        <comment>history detail: teachers an import added</comment>
        <translation>එක් කළ</translation>
    </message>
    <message>
        <source>as</source>
        <comment>history detail: the role logged on as</comment>
        <translation>භූමිකාව</translation>
    </message>
    <message>
        <source>brokenAt</source>
        <comment>history detail: the entry at which a verified history breaks</comment>
        <translation>බිඳුණු සටහන</translation>
    </message>
    <message>
        <source>by</source>
        <comment>history detail: who started the history</comment>
        <translation>ආරම්භ කළේ</translation>
    </message>
    <message>
        <source>carried</source>
        <comment>history detail: entries a restore carried over</comment>
        <translation>ගෙන ආ සටහන්</translation>
    </message>
    <message>
        <source>chain</source>
        <comment>history detail: the identity of a history</comment>
        <translation>දාමය</translation>
    </message>
    <message>
        <source>date</source>
        <comment>history detail: the date a teacher left</comment>
        <translation>දිනය</translation>
    </message>
    <message>
        <source>failure</source>
        <comment>history detail: why a picture copy failed</comment>
        <translation>දෝෂය</translation>
    </message>
    <message>
        <source>file</source>
        <comment>history detail: a file&apos;s name</comment>
        <translation>ගොනුව</translation>
    </message>
    <message>
        <source>files</source>
        <comment>history detail: pictures copied</comment>
        <translation>ගොනු</translation>
    </message>
    <message>
        <source>format</source>
        <comment>history detail: an export&apos;s file format</comment>
        <translation>ආකෘතිය</translation>
    </message>
    <message>
        <source>from</source>
        <comment>history detail: the register a teacher left or returned from, or the folder pictures were copied from</comment>
        <translation>සිට</translation>
    </message>
    <message>
        <source>fromNumber</source>
        <comment>history detail: a teacher&apos;s number in the register left</comment>
        <translation>පෙර අංකය</translation>
    </message>
    <message>
        <source>fromVersion</source>
        <comment>history detail: the schema version an upgrade started from</comment>
        <translation>පෙර අනුවාදය</translation>
    </message>
    <message>
        <source>hash</source>
        <comment>history detail: an entry&apos;s hash</comment>
        <translation>හැෂ්</translation>
    </message>
    <message>
        <source>head</source>
        <comment>history detail: the newest entry of a history</comment>
        <translation>නවතම සටහන</translation>
    </message>
    <message>
        <source>id</source>
        <comment>history detail: an operator&apos;s ID</comment>
        <translation>පරිශීලක නාමය</translation>
    </message>
    <message>
        <source>list</source>
        <comment>history detail: the list exported or printed</comment>
        <translation>ලැයිස්තුව</translation>
    </message>
    <message>
        <source>name</source>
        <comment>history detail: an operator&apos;s name, or the name typed at a failed log on</comment>
        <translation>නම</translation>
    </message>
    <message>
        <source>operators</source>
        <comment>history detail: operators in the backup restored</comment>
        <translation>ක්‍රියාකරුවන්</translation>
    </message>
    <message>
        <source>position</source>
        <comment>history detail: an entry&apos;s position in the history</comment>
        <translation>ස්ථානය</translation>
    </message>
    <message>
        <source>printer</source>
        <comment>history detail: the printer a list went to</comment>
        <translation>මුද්‍රකය</translation>
    </message>
    <message>
        <source>problem</source>
        <comment>history detail: what a verified history was found to lack</comment>
        <translation>ගැටලුව</translation>
    </message>
    <message>
        <source>reason</source>
        <comment>history detail: why a teacher left</comment>
        <translation>හේතුව</translation>
    </message>
    <message>
        <source>refused</source>
        <comment>history detail: rows an import refused</comment>
        <translation>ප්‍රතික්ෂේප කළ</translation>
    </message>
    <message>
        <source>rows</source>
        <comment>history detail: rows exported or printed</comment>
        <translation>පේළි</translation>
    </message>
    <message>
        <source>school</source>
        <comment>history detail: the school a teacher left for</comment>
        <translation>පාසල</translation>
    </message>
    <message>
        <source>size</source>
        <comment>history detail: a backup&apos;s size in bytes</comment>
        <translation>ප්‍රමාණය</translation>
    </message>
    <message>
        <source>teachers</source>
        <comment>history detail: serving teachers in the backup restored</comment>
        <translation>ගුරුවරු</translation>
    </message>
    <message>
        <source>to</source>
        <comment>history detail: the folder pictures were copied to</comment>
        <translation>වෙත</translation>
    </message>
    <message>
        <source>transferred</source>
        <comment>history detail: transferred teachers in the backup restored</comment>
        <translation>ස්ථාන මාරු වූ</translation>
    </message>
    <message>
        <source>whole</source>
        <comment>history detail: whether a verified history was whole</comment>
        <translation>සම්පූර්ණ</translation>
    </message>
    <message>
        <source>password changed</source>
        <translation>මුරපදය වෙනස් කරන ලදී</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>A yes-or-no value of a history entry.</extracomment>
        <translation>ඔව්</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>A yes-or-no value of a history entry.</extracomment>
        <translation>නැත</translation>
    </message>
    <message>
        <source>Teacher added</source>
        <translation>ගුරුවරයා එක් කරන ලදී</translation>
    </message>
    <message>
        <source>Teacher edited</source>
        <translation>ගුරුවරයා සංස්කරණය කරන ලදී</translation>
    </message>
    <message>
        <source>Teacher deleted</source>
        <translation>ගුරුවරයා මකන ලදී</translation>
    </message>
    <message>
        <source>Teacher left the school</source>
        <translation>ගුරුවරයා පාසලෙන් ඉවත් විය</translation>
    </message>
    <message>
        <source>Teacher returned</source>
        <extracomment>A teacher who had left came back to the school.</extracomment>
        <translation>ගුරුවරයා නැවත පැමිණියේය</translation>
    </message>
    <message>
        <source>Teacher imported</source>
        <translation>ගුරුවරයා ආයාත කරන ලදී</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Teachers added from a spreadsheet file.</extracomment>
        <translation>ආයාත කිරීම</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>A list written to a file.</extracomment>
        <translation>නිර්යාත කිරීම</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>A list printed.</extracomment>
        <translation>මුද්‍රණය</translation>
    </message>
    <message>
        <source>Backup</source>
        <extracomment>A backup of the database made.</extracomment>
        <translation>උපස්ථ පිටපත</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>The database restored from a backup.</extracomment>
        <translation>ප්‍රතිස්ථාපනය</translation>
    </message>
    <message>
        <source>Picture folder copied</source>
        <translation>ඡායාරූප ෆෝල්ඩරය පිටපත් කරන ලදී</translation>
    </message>
    <message>
        <source>Log on</source>
        <translation>ඇතුළු වීම</translation>
    </message>
    <message>
        <source>Failed log on</source>
        <translation>අසාර්ථක ඇතුළු වීම</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>ඉවත් වීම</translation>
    </message>
    <message>
        <source>Operator added</source>
        <translation>ක්‍රියාකරු එක් කරන ලදී</translation>
    </message>
    <message>
        <source>Operator changed</source>
        <translation>ක්‍රියාකරු වෙනස් කරන ලදී</translation>
    </message>
    <message>
        <source>Operator deleted</source>
        <translation>ක්‍රියාකරු මකන ලදී</translation>
    </message>
    <message>
        <source>Settings applied</source>
        <translation>සැකසුම් යොදන ලදී</translation>
    </message>
    <message>
        <source>Settings reset to default</source>
        <translation>සැකසුම් පෙරනිමියට යළි සකසන ලදී</translation>
    </message>
    <message>
        <source>Password stored as a hash</source>
        <translation>මුරපදය හැෂ් ලෙස ගබඩා කරන ලදී</translation>
    </message>
    <message>
        <source>History started</source>
        <translation>ඉතිහාසය ආරම්භ කරන ලදී</translation>
    </message>
    <message>
        <source>History verified</source>
        <translation>ඉතිහාසය සත්‍යාපනය කරන ලදී</translation>
    </message>
    <message>
        <source>Serving</source>
        <extracomment>The register of the teachers serving at the school.</extracomment>
        <translation>සේවයේ නියුතු</translation>
    </message>
    <message>
        <source>Transferred</source>
        <extracomment>The register of the teachers transferred away from the school.</extracomment>
        <translation>ස්ථාන මාරු වූ</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>පරිපාලක</translation>
    </message>
    <message>
        <source>User</source>
        <translation>පරිශීලක</translation>
    </message>
</context>
<context>
    <name>ImageFileDialog</name>
    <message>
        <source>Files Images (*.jpg *.jpeg *.gif *.bmp)</source>
        <extracomment>A file dialog&apos;s filter: keep the patterns in brackets as they are</extracomment>
        <translation>ඡායාරූප ගොනු (*.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Files Images (*.jpg *.jpeg *.gif)</source>
        <extracomment>A file dialog&apos;s filter: keep the patterns in brackets as they are</extracomment>
        <translation>ඡායාරූප ගොනු (*.jpg *.jpeg *.gif)</translation>
    </message>
</context>
<context>
    <name>KeyPrompt</name>
    <message>
        <source>Database key of the backup</source>
        <translation>උපස්ථ පිටපතේ දත්ත ගබඩා යතුර</translation>
    </message>
</context>
<context>
    <name>LibPq</name>
    <message>
        <source>The PostgreSQL client library (%1) cannot be loaded: %2</source>
        <translation>PostgreSQL සේවාලාභී පුස්තකාලය (%1) පූරණය කළ නොහැක: %2</translation>
    </message>
    <message>
        <source>The PostgreSQL client library (%1) has no %2.</source>
        <translation>PostgreSQL සේවාලාභී පුස්තකාලයේ (%1) %2 නැත.</translation>
    </message>
</context>
<context>
    <name>ListFrame</name>
    <message>
        <source>%1 list</source>
        <extracomment>What a printed list is called (a screen reader&apos;s name for it, its print job, the file name proposed for it); %1 is the list&apos;s title (&quot;Duradev Details&quot;).</extracomment>
        <translation>%1 ලැයිස්තුව</translation>
    </message>
    <message>
        <source>%1 Record(s)</source>
        <extracomment>The number of teachers or entries a printed list holds; %1 is the number.</extracomment>
        <translation>ගණන: %1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Start until the login screen shows, say which folders are used, then end: exit status 0 when the login screen was reached and the media module loaded.</source>
        <translation>ඇතුළු වීමේ තිරය පෙන්වන තෙක් ආරම්භ කර, භාවිත කරන ෆෝල්ඩර පවසා, අවසන් කරන්න: ඇතුළු වීමේ තිරයට ළඟා වී මාධ්‍ය මොඩියුලය පූරණය වූ විට පිටවීමේ තත්ත්වය 0.</translation>
    </message>
</context>
<context>
    <name>OwnerOnlyFile</name>
    <message>
        <source>The file was not written.</source>
        <translation>ගොනුව ලියනු නොලැබීය.</translation>
    </message>
</context>
<context>
    <name>PartFile</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be written.</source>
        <translation>&quot;%1&quot; ෆෝල්ඩරයට ලිවිය නොහැක.</translation>
    </message>
    <message>
        <source>No temporary file could be made beside &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; අසල තාවකාලික ගොනුවක් සෑදිය නොහැකි විය.</translation>
    </message>
</context>
<context>
    <name>PictureButtons</name>
    <message>
        <source>&amp;New</source>
        <translation>නව</translation>
    </message>
    <message>
        <source>Add new record</source>
        <translation>නව තොරතුරු එක් කරන්න</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>සංස්කරණය</translation>
    </message>
    <message>
        <source>Edit record</source>
        <translation>තොරතුරු සංස්කරණය</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>මකන්න</translation>
    </message>
    <message>
        <source>Delete record</source>
        <translation>තොරතුරු මකන්න</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>සුරකින්න</translation>
    </message>
    <message>
        <source>Save record</source>
        <translation>තොරතුරු සුරකින්න</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>අවලංගු කරන්න</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>අවලංගු කරන්න</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>වසන්න</translation>
    </message>
</context>
<context>
    <name>PreparedRestore</name>
    <message>
        <source>The file &quot;%1&quot; is damaged: %2</source>
        <translation>&quot;%1&quot; ගොනුවට හානි වී ඇත: %2</translation>
    </message>
    <message>
        <source>entry %1: %2</source>
        <translation>සටහන %1: %2</translation>
    </message>
    <message>
        <source>The copy could not be written in full: %1</source>
        <translation>පිටපත සම්පූර්ණයෙන් ලිවිය නොහැකි විය: %1</translation>
    </message>
    <message>
        <source>The restored copy could not be written to the disk: %1</source>
        <translation>ප්‍රතිස්ථාපිත පිටපත තැටියට ලිවිය නොහැකි විය: %1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made, so nothing was restored.</source>
        <translation>&quot;%1&quot; ෆෝල්ඩරය සෑදිය නොහැකි බැවින් කිසිවක් ප්‍රතිස්ථාපනය නොකෙරිණි.</translation>
    </message>
    <message>
        <source>The backup has been restored already.</source>
        <translation>උපස්ථ පිටපත දැනටමත් ප්‍රතිස්ථාපනය කර ඇත.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; has an unfinished change (&quot;%2&quot;) that could not be completed; nothing was restored.</source>
        <translation>&quot;%1&quot; දත්ත ගබඩා ගොනුවේ සම්පූර්ණ කළ නොහැකි වූ නිම නොවූ වෙනස්කමක් (&quot;%2&quot;) ඇත; කිසිවක් ප්‍රතිස්ථාපනය නොකෙරිණි.</translation>
    </message>
    <message>
        <source>The safety copy of the database could not be made, so nothing was restored. %1</source>
        <translation>දත්ත ගබඩාවේ ආරක්ෂිත පිටපත සෑදිය නොහැකි වූ බැවින් කිසිවක් ප්‍රතිස්ථාපනය නොකෙරිණි. %1</translation>
    </message>
    <message>
        <source>The history of changes could not be carried into the restored copy, so nothing was restored. %1</source>
        <translation>වෙනස්කම් ඉතිහාසය ප්‍රතිස්ථාපිත පිටපතට ගෙන යා නොහැකි වූ බැවින් කිසිවක් ප්‍රතිස්ථාපනය නොකෙරිණි. %1</translation>
    </message>
    <message>
        <source>The restored copy could not take the place of &quot;%1&quot;: %2; nothing was restored.</source>
        <translation>ප්‍රතිස්ථාපිත පිටපත &quot;%1&quot; වෙනුවට තැබිය නොහැකි විය: %2; කිසිවක් ප්‍රතිස්ථාපනය නොකෙරිණි.</translation>
    </message>
</context>
<context>
    <name>ProgramLayout</name>
    <message>
        <source>the program&apos;s own folder</source>
        <extracomment>How the data folder was chosen, said in brackets after it.</extracomment>
        <translation>වැඩසටහනේම ෆෝල්ඩරය</translation>
    </message>
    <message>
        <source>named in %1</source>
        <extracomment>How the data folder was chosen, said in brackets after it: named in a configuration file.</extracomment>
        <translation>%1 හි නම් කර ඇත</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; (%2) is not an absolute path.</source>
        <translation>දත්ත ෆෝල්ඩරය &quot;%1&quot; (%2) නිරපේක්ෂ මාර්ගයක් නොවේ.</translation>
    </message>
    <message>
        <source>the user&apos;s data folder</source>
        <extracomment>How the data folder was chosen, said in brackets after it.</extracomment>
        <translation>පරිශීලකයාගේ දත්ත ෆෝල්ඩරය</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; (%2) is on a network share (%3). The database must be on a disk of this workstation: a database file shared over the network is damaged when two workstations write to it.</source>
        <translation>දත්ත ෆෝල්ඩරය &quot;%1&quot; (%2) ජාල බෙදාගැනීමක (%3) ඇත. දත්ත ගබඩාව මෙම පරිගණකයේ තැටියක තිබිය යුතුය: ජාලය හරහා බෙදාගත් දත්ත ගබඩා ගොනුවකට පරිගණක දෙකක් ලියන විට එය හානි වේ.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>භාවිතය: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[විකල්ප]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>විකල්ප:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>තර්ක:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>විධාන පේළි විකල්ප පිළිබඳ උදවු පෙන්වයි.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt විකල්ප ද ඇතුළුව උදවු පෙන්වයි.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>අනුවාද තොරතුරු පෙන්වයි.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>නොදන්නා විකල්පය &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>හරි</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>අවලංගු කරන්න</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>වසන්න</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>සුරකින්න</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>හරි</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>අවලංගු කරන්න</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>ඔව්</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>නැත</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>වසන්න</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>සුරකින්න</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>විවෘත කරන්න</translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>Operation is not allowed when the object is closed.</source>
        <translation>වස්තුව වසා ඇති විට මෙම මෙහෙයුමට ඉඩ නොදේ.</translation>
    </message>
    <message>
        <source>No column %1 in this record set.</source>
        <translation>මෙම පේළි කට්ටලයේ %1 තීරුවක් නැත.</translation>
    </message>
    <message>
        <source>Item cannot be found in the collection corresponding to the requested name or ordinal (%1).</source>
        <translation>ඉල්ලූ නමට හෝ අනුක්‍රමික අංකයට (%1) අනුරූප අයිතමය එකතුවේ සොයාගත නොහැක.</translation>
    </message>
    <message>
        <source>This record set cannot be updated.</source>
        <translation>මෙම පේළි කට්ටලය යාවත්කාලීන කළ නොහැක.</translation>
    </message>
</context>
<context>
    <name>RegisterConfig</name>
    <message>
        <source>Name with Initials</source>
        <translation>මුලකුරු සමඟ නම</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>නම</translation>
    </message>
    <message>
        <source>Search By Name</source>
        <translation>නම අනුව සොයන්න</translation>
    </message>
    <message>
        <source>Home Phone</source>
        <translation>නිවසේ දුරකථනය</translation>
    </message>
    <message>
        <source>Search By Home Phone</source>
        <translation>නිවසේ දුරකථනය අනුව සොයන්න</translation>
    </message>
    <message>
        <source>Tea Grade</source>
        <extracomment>Search option: the teacher&apos;s grade (&quot;Tea&quot; short for teacher)</extracomment>
        <translation>ගුරු ශ්‍රේණිය</translation>
    </message>
    <message>
        <source>Search By Grade</source>
        <translation>ශ්‍රේණිය අනුව සොයන්න</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>ස්ත්‍රී/පුරුෂ භාවය</translation>
    </message>
    <message>
        <source>Search By Sex</source>
        <translation>ස්ත්‍රී/පුරුෂ භාවය අනුව සොයන්න</translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation>ජාතිය</translation>
    </message>
    <message>
        <source>Search By Ethnic</source>
        <translation>ජාතිය අනුව සොයන්න</translation>
    </message>
    <message>
        <source>Prof Qualifi</source>
        <extracomment>Search option: professional qualification, abbreviated</extracomment>
        <translation>වෘත්තීය සුදුසුකම්</translation>
    </message>
    <message>
        <source>Search By Prof: Qualifi:</source>
        <translation>වෘත්තීය සුදුසුකම් අනුව සොයන්න</translation>
    </message>
    <message>
        <source>NIC</source>
        <extracomment>Search option: National Identity Card number</extracomment>
        <translation>ජා.හැ.අ.</translation>
    </message>
    <message>
        <source>Search By NIC</source>
        <translation>ජා.හැ.අ. අනුව සොයන්න</translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation>ජංගම දුරකථනය</translation>
    </message>
    <message>
        <source>Search By Mobile Phone</source>
        <translation>ජංගම දුරකථනය අනුව සොයන්න</translation>
    </message>
    <message>
        <source>Edu Quali</source>
        <extracomment>Search option: educational qualification, abbreviated</extracomment>
        <translation>අධ්‍යාපන සුදුසුකම්</translation>
    </message>
    <message>
        <source>Search By Qualification</source>
        <translation>සුදුසුකම් අනුව සොයන්න</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>ආගම</translation>
    </message>
    <message>
        <source>Search By Religion</source>
        <translation>ආගම අනුව සොයන්න</translation>
    </message>
    <message>
        <source>Duradev No</source>
        <extracomment>Search option: the teacher&apos;s number in the register. &quot;Duradev&quot; is this program&apos;s word for a teacher on the staff register</extracomment>
        <translation>ගුරු අංකය</translation>
    </message>
    <message>
        <source>Search By Duradev No</source>
        <translation>ගුරු අංකය අනුව සොයන්න</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>උපන් දිනය</translation>
    </message>
    <message>
        <source>Search By DOB</source>
        <translation>උපන් දිනය අනුව සොයන්න</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>සම්පූර්ණ නම</translation>
    </message>
    <message>
        <source>Search By Admission No</source>
        <translation>ගුරු අංකය අනුව සොයන්න</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no file was named</source>
        <translation>කිසිදු ගොනුවක් නම් කර නැත</translation>
    </message>
    <message>
        <source>it is not an ordinary file (it is a folder, a named pipe or a device)</source>
        <translation>එය සාමාන්‍ය ගොනුවක් නොවේ (එය ෆෝල්ඩරයක්, නම් කළ පයිප්පයක් හෝ උපාංගයක්)</translation>
    </message>
</context>
<context>
    <name>ReportLayouts</name>
    <message>
        <source>Page Number</source>
        <extracomment>Page footer: followed by the page&apos;s number.</extracomment>
        <translation>පිටු අංකය</translation>
    </message>
    <message>
        <source>Duradev NO</source>
        <extracomment>Column heading: the teacher&apos;s number. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member of the register.</extracomment>
        <translation>ගුරු අංකය</translation>
    </message>
    <message>
        <source>Duradev Name</source>
        <extracomment>Column heading: the teacher&apos;s name. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member of the register.</extracomment>
        <translation>ගුරුවරයාගේ නම</translation>
    </message>
    <message>
        <source>DOB</source>
        <extracomment>Column heading: date of birth.</extracomment>
        <translation>උපන් දිනය</translation>
    </message>
    <message>
        <source>Duradev Grade</source>
        <extracomment>Column heading: the teacher&apos;s service grade. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member.</extracomment>
        <translation>ගුරු ශ්‍රේණිය</translation>
    </message>
    <message>
        <source>Appointed Subject</source>
        <translation>පත්වීම් විෂය</translation>
    </message>
    <message>
        <source>NIC No</source>
        <extracomment>Column heading: national identity card number.</extracomment>
        <translation>ජා.හැ.අ.</translation>
    </message>
    <message>
        <source>Present Subject</source>
        <translation>වත්මන් විෂය</translation>
    </message>
    <message>
        <source>Tea: NO</source>
        <extracomment>Column heading: the teacher&apos;s number, abbreviated.</extracomment>
        <translation>ගුරු අංකය</translation>
    </message>
    <message>
        <source>Present Sub</source>
        <extracomment>Column heading: the subject the teacher teaches now, abbreviated.</extracomment>
        <translation>වත්මන් විෂය</translation>
    </message>
    <message>
        <source>Education Qualification</source>
        <translation>අධ්‍යාපන සුදුසුකම්</translation>
    </message>
    <message>
        <source>Professional Qualification</source>
        <translation>වෘත්තීය සුදුසුකම්</translation>
    </message>
    <message>
        <source>Mobile No</source>
        <translation>ජංගම දුරකථන අංකය</translation>
    </message>
    <message>
        <source>Sex</source>
        <extracomment>Column heading: male or female.</extracomment>
        <translation>ස්ත්‍රී/පුරුෂ භාවය</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>ජංගම දුරකථනය</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>දුරකථනය</translation>
    </message>
    <message>
        <source>First Appoin: Date</source>
        <extracomment>Column heading: the date of the teacher&apos;s first appointment, abbreviated.</extracomment>
        <translation>පළමු පත්වීමේ දිනය</translation>
    </message>
    <message>
        <source>Present Sub: I</source>
        <extracomment>Column heading: the subject the teacher teaches now, abbreviated.</extracomment>
        <translation>වත්මන් විෂය</translation>
    </message>
    <message>
        <source>Pres: Subject</source>
        <extracomment>Column heading: the subject the teacher teaches now, abbreviated.</extracomment>
        <translation>වත්මන් විෂය</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>උපන් දිනය</translation>
    </message>
    <message>
        <source>Professional  Qualification</source>
        <translation>වෘත්තීය සුදුසුකම්</translation>
    </message>
    <message>
        <source>Educational Qualification</source>
        <translation>අධ්‍යාපන සුදුසුකම්</translation>
    </message>
    <message>
        <source>Signature Sheet</source>
        <translation>අත්සන් පත්‍රය</translation>
    </message>
    <message>
        <source>Teach:  No</source>
        <extracomment>Column heading of the signature sheet: the teacher&apos;s number, abbreviated.</extracomment>
        <translation>ගුරු අංකය</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column heading of the signature sheet: the date the teacher signs on.</extracomment>
        <translation>දිනය</translation>
    </message>
    <message>
        <source>Signature</source>
        <extracomment>Column heading of the signature sheet: the cell the teacher signs in.</extracomment>
        <translation>අත්සන</translation>
    </message>
    <message>
        <source>DOB                      (Life Experience)</source>
        <extracomment>Column heading: date of birth, then the years since it. The blanks push the words in brackets onto a line of their own.</extracomment>
        <translation>උපන් දිනය                      (වයස)</translation>
    </message>
    <message>
        <source>First Appoin: Date (Servive Experience )</source>
        <extracomment>Column heading: the date of the first appointment, then the years of service since it.</extracomment>
        <translation>පළමු පත්වීමේ දිනය (සේවා කාලය)</translation>
    </message>
    <message>
        <source>Current School Appo: Date (Current School  Experience)</source>
        <extracomment>Column heading: the date of appointment to this school, then the years at this school since it.</extracomment>
        <translation>මෙම පාසලට පත්වූ දිනය (මෙම පාසලේ සේවා කාලය)</translation>
    </message>
    <message>
        <source>History of changes</source>
        <translation>වෙනස්කම් ඉතිහාසය</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>Column heading of the history of changes: the date and time of the change.</extracomment>
        <translation>කවදා</translation>
    </message>
    <message>
        <source>Who</source>
        <extracomment>Column heading of the history of changes: the person who made the change.</extracomment>
        <translation>කවුරුන්</translation>
    </message>
    <message>
        <source>Workstation</source>
        <extracomment>Column heading of the history of changes: the computer the change was made on.</extracomment>
        <translation>පරිගණකය</translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>Column heading of the history of changes: the kind of change.</extracomment>
        <translation>කුමක්</translation>
    </message>
    <message>
        <source>Register</source>
        <extracomment>Column heading of the history of changes: the register of serving or of left teachers.</extracomment>
        <translation>ලේඛනය</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Column heading of the history of changes: the teacher&apos;s number (not the word &quot;no&quot;).</extracomment>
        <translation>අංකය</translation>
    </message>
    <message>
        <source>Changes and details</source>
        <translation>වෙනස්කම් සහ විස්තර</translation>
    </message>
</context>
<context>
    <name>ReportRenderer</name>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>%1 ගොනුව ලිවිය නොහැකි විය.</translation>
    </message>
</context>
<context>
    <name>SafetyCopy</name>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>&quot;%1&quot; කියවිය නොහැක: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written: %2</source>
        <translation>&quot;%1&quot; ලිවිය නොහැක: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>&quot;%1&quot; ලිවිය නොහැකි විය: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be named so: %2</source>
        <translation>&quot;%1&quot; ලෙස නම් කළ නොහැකි විය: %2</translation>
    </message>
</context>
<context>
    <name>SchemaUpgrade</name>
    <message>
        <source>The database %1 on the server was made by a newer version of Rollbook (its schema version is %2; this program knows versions up to %3). Use the newer program: this one does not use the database, so nothing in it is changed.</source>
        <translation>සේවාදායකයේ ඇති %1 දත්ත ගබඩාව Rollbook හි වඩා නව අනුවාදයකින් සාදා ඇත (එහි ව්‍යුහ අනුවාදය %2; මෙම වැඩසටහන %3 දක්වා අනුවාද දනී). නව වැඩසටහන භාවිත කරන්න: මෙය එම දත්ත ගබඩාව භාවිත නොකරන බැවින් එහි කිසිවක් වෙනස් නොවේ.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was made by a newer version of Rollbook (its schema version is %2; this program knows versions up to %3). Use the newer program: this one does not open the file, so nothing in it is changed.</source>
        <translation>&quot;%1&quot; දත්ත ගබඩා ගොනුව Rollbook හි වඩා නව අනුවාදයකින් සාදා ඇත (එහි ව්‍යුහ අනුවාදය %2; මෙම වැඩසටහන %3 දක්වා අනුවාද දනී). නව වැඩසටහන භාවිත කරන්න: මෙය එම ගොනුව විවෘත නොකරන බැවින් එහි කිසිවක් වෙනස් නොවේ.</translation>
    </message>
    <message>
        <source>The database %1 has the schema of an older version of Rollbook (version %2; this program needs version %3). The owner of the database upgrades it with:
    rollbook-setup --folder &quot;%4&quot; --upgrade
Nothing was changed.</source>
        <translation>%1 දත්ත ගබඩාවේ ඇත්තේ Rollbook හි පැරණි අනුවාදයක ව්‍යුහයයි (අනුවාදය %2; මෙම වැඩසටහනට අනුවාදය %3 අවශ්‍යයි). දත්ත ගබඩාවේ හිමිකරු එය මෙසේ උත්ශ්‍රේණිගත කරයි:
    rollbook-setup --folder &quot;%4&quot; --upgrade
කිසිවක් වෙනස් කර නැත.</translation>
    </message>
</context>
<context>
    <name>SchoolSettings</name>
    <message>
        <source>The settings row (Key 1) is missing from the database; nothing was written.</source>
        <translation>සැකසුම් පේළිය (Key 1) දත්ත ගබඩාවේ නැත; කිසිවක් ලියා නැත.</translation>
    </message>
</context>
<context>
    <name>ServerEngine</name>
    <message>
        <source>The database server cannot be reached: out of memory</source>
        <translation>දත්ත ගබඩා සේවාදායකයට සම්බන්ධ විය නොහැක: මතකය ප්‍රමාණවත් නැත</translation>
    </message>
    <message>
        <source>The database server %1 cannot be reached: %2</source>
        <translation>%1 දත්ත ගබඩා සේවාදායකයට සම්බන්ධ විය නොහැක: %2</translation>
    </message>
    <message>
        <source>That file does not exist.</source>
        <translation>එම ගොනුව නොපවතී.</translation>
    </message>
    <message>
        <source>That file is not read while others than its owner may read it (chmod 0600).</source>
        <translation>හිමිකරු හැර වෙනත් අයට කියවිය හැකි තාක් එම ගොනුව කියවනු නොලැබේ (chmod 0600).</translation>
    </message>
    <message>
        <source>The database server %1 asks for the password of the role &quot;%2&quot;, but the password file &quot;%3&quot; has no line for that user, server and database (host:port:database:user:password).%4</source>
        <extracomment>%4 is empty, or one more sentence about the password file after a blank.</extracomment>
        <translation>%1 දත්ත ගබඩා සේවාදායකය &quot;%2&quot; භූමිකාවේ මුරපදය ඉල්ලයි, නමුත් &quot;%3&quot; මුරපද ගොනුවේ එම පරිශීලක, සේවාදායකය සහ දත්ත ගබඩාව සඳහා පේළියක් නැත (host:port:database:user:password).%4</translation>
    </message>
    <message>
        <source>No parameter %1 in this statement.</source>
        <translation>මෙම ප්‍රකාශයේ %1 පරාමිතිය නැත.</translation>
    </message>
    <message>
        <source>The database connection setting cannot be read: %1</source>
        <translation>දත්ත ගබඩා සම්බන්ධතා සැකසුම කියවිය නොහැක: %1</translation>
    </message>
    <message>
        <source>The database connection setting names a password. Passwords belong in the password file (~/.pgpass or PGPASSFILE), readable by its owner only; remove it from the setting.</source>
        <translation>දත්ත ගබඩා සම්බන්ධතා සැකසුමේ මුරපදයක් සඳහන් වේ. මුරපද තිබිය යුත්තේ හිමිකරුට පමණක් කියවිය හැකි මුරපද ගොනුවේය (~/.pgpass හෝ PGPASSFILE); එය සැකසුමෙන් ඉවත් කරන්න.</translation>
    </message>
    <message>
        <source>The connection string cannot be read: %1</source>
        <translation>සම්බන්ධතා පෙළ කියවිය නොහැක: %1</translation>
    </message>
    <message>
        <source>The connection to the database server %1 was lost, so this was not done. What you typed is still on the screen; the next action connects again.</source>
        <translation>%1 දත්ත ගබඩා සේවාදායකය සමඟ සම්බන්ධතාවය නැති වූ බැවින් මෙය සිදු නොකෙරිණි. ඔබ ටයිප් කළ දේ තවමත් තිරයේ ඇත; ඊළඟ ක්‍රියාව නැවත සම්බන්ධ වේ.</translation>
    </message>
</context>
<context>
    <name>ServerMove</name>
    <message>
        <source>&quot;%1&quot; already names a database server; only the database file moves.</source>
        <translation>&quot;%1&quot; හි දැනටමත් දත්ත ගබඩා සේවාදායකයක් නම් කර ඇත; ගෙන යනු ලබන්නේ දත්ත ගබඩා ගොනුව පමණි.</translation>
    </message>
    <message>
        <source>These operator IDs differ only in letter case, which the server does not keep apart: %1. Change or delete all but one of each on the Operators screen first; nothing was moved.</source>
        <translation>මෙම පරිශීලක නාම එකිනෙකින් වෙනස් වන්නේ විශාල/කුඩා අකුරුවලින් පමණි; සේවාදායකය ඒවා වෙන් කොට නොසලකයි: %1. පළමුව ක්‍රියාකරුවන් තිරයේ, එක් එක් කාණ්ඩයෙන් එකක් හැර අනෙක් සියල්ල වෙනස් කරන්න හෝ මකන්න; කිසිවක් ගෙන ගොස් නැත.</translation>
    </message>
    <message>
        <source>The table %1 did not arrive whole on the server (%2 rows in the file, %3 on the server); rollbook.conf still names the file. Empty the server&apos;s database before trying again.</source>
        <translation>%1 වගුව සම්පූර්ණයෙන් සේවාදායකයට ලැබුණේ නැත (ගොනුවේ පේළි %2, සේවාදායකයේ %3); rollbook.conf හි තවමත් නම් කර ඇත්තේ ගොනුවයි. නැවත උත්සාහ කිරීමට පෙර සේවාදායකයේ දත්ත ගබඩාව හිස් කරන්න.</translation>
    </message>
</context>
<context>
    <name>ServerSchema</name>
    <message>
        <source>&quot;%1&quot; is not a role name the setup takes: use lower-case letters, digits and _ only, beginning with a letter.</source>
        <translation>&quot;%1&quot; යනු ස්ථාපනය පිළිගන්නා භූමිකා නාමයක් නොවේ: අකුරකින් ආරම්භ කර, ඉංග්‍රීසි කුඩා අකුරු, ඉලක්කම් සහ _ පමණක් භාවිත කරන්න.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a school code the setup takes: use up to 16 letters, digits, _ and - only.</source>
        <translation>&quot;%1&quot; යනු ස්ථාපනය පිළිගන්නා පාසල් කේතයක් නොවේ: අකුරු, ඉලක්කම්, _ සහ - පමණක්, 16ක් දක්වා භාවිත කරන්න.</translation>
    </message>
    <message>
        <source>The zone already has a school with the code %1; nothing was changed.</source>
        <translation>අධ්‍යාපන කලාපයේ %1 කේතය සහිත පාසලක් දැනටමත් ඇත; කිසිවක් වෙනස් නොකෙරිණි.</translation>
    </message>
    <message>
        <source>The role %1 is already the role of the school %2; each school&apos;s workstations connect with a role of their own.</source>
        <translation>%1 භූමිකාව දැනටමත් %2 පාසලේ භූමිකාවයි; එක් එක් පාසලේ වැඩපොළවල් තමන්ගේම භූමිකාවකින් සම්බන්ධ වේ.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings row is missing from the database %1 on the server.</source>
        <translation>සේවාදායකයේ %1 දත්ත ගබඩාවෙන් සැකසුම් පේළිය අතුරුදහන් වී ඇත.</translation>
    </message>
    <message>
        <source>The settings row is missing from the database file &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; දත්ත ගබඩා ගොනුවෙන් සැකසුම් පේළිය අතුරුදහන් වී ඇත.</translation>
    </message>
</context>
<context>
    <name>SetupTool</name>
    <message>
        <source>Creates database/Duradev.db and rollbook.conf in a Rollbook program folder; or sets up a PostgreSQL database for several workstations, moves the database file into one, or upgrades its schema. The server&apos;s password comes from libpq&apos;s password file (~/.pgpass or PGPASSFILE), never from the command line.</source>
        <translation>Rollbook වැඩසටහන් ෆෝල්ඩරයක database/Duradev.db සහ rollbook.conf සාදයි; නැතහොත් පරිගණක කිහිපයක් සඳහා PostgreSQL දත්ත ගබඩාවක් සකසයි, දත්ත ගබඩා ගොනුව එවැන්නකට ගෙන යයි, හෝ එහි ව්‍යුහය උත්ශ්‍රේණිගත කරයි. සේවාදායකයේ මුරපදය ලැබෙන්නේ libpq හි මුරපද ගොනුවෙනි (~/.pgpass හෝ PGPASSFILE), කිසි විටෙක විධාන පේළියෙන් නොවේ.</translation>
    </message>
    <message>
        <source>The program folder.</source>
        <translation>වැඩසටහන් ෆෝල්ඩරය.</translation>
    </message>
    <message>
        <source>The administrator password (generated when absent).</source>
        <translation>පරිපාලක මුරපදය (නොදුන් විට ජනනය කෙරේ).</translation>
    </message>
    <message>
        <source>The database key (generated when absent).</source>
        <translation>දත්ත ගබඩා යතුර (නොදුන් විට ජනනය කෙරේ).</translation>
    </message>
    <message>
        <source>Print only the generated secrets, one a line: admin-password=PW and database-key=KEY.</source>
        <translation>ජනනය කළ රහස් පමණක්, පේළියකට එකක් බැගින් පෙන්වන්න: admin-password=PW සහ database-key=KEY.</translation>
    </message>
    <message>
        <source>Set up the schema in this empty PostgreSQL database (a libpq connection string, with a role that may create tables) instead of the file.</source>
        <translation>ගොනුව වෙනුවට, මෙම හිස් PostgreSQL දත්ත ගබඩාවේ (වගු සෑදිය හැකි භූමිකාවක් සහිත libpq සම්බන්ධතා පෙළක්) ව්‍යුහය සකසන්න.</translation>
    </message>
    <message>
        <source>Copy the folder&apos;s database file into this empty PostgreSQL database, check every table, and switch rollbook.conf to it; the file stays as it is.</source>
        <translation>ෆෝල්ඩරයේ දත්ත ගබඩා ගොනුව මෙම හිස් PostgreSQL දත්ත ගබඩාවට පිටපත් කර, සෑම වගුවක්ම පරීක්ෂා කර, rollbook.conf එයට මාරු කරන්න; ගොනුව එලෙසම පවතී.</translation>
    </message>
    <message>
        <source>Upgrade the schema of the PostgreSQL database rollbook.conf names (or the one --postgresql names: use the role that owns it).</source>
        <translation>rollbook.conf හි සඳහන් PostgreSQL දත්ත ගබඩාවේ (හෝ --postgresql හි සඳහන් දත්ත ගබඩාවේ: එය හිමි භූමිකාව භාවිත කරන්න) ව්‍යුහය උත්ශ්‍රේණිගත කරන්න.</translation>
    </message>
    <message>
        <source>The PostgreSQL role the program runs as: granted only what it needs, and written into rollbook.conf.</source>
        <translation>වැඩසටහන ධාවනය වන PostgreSQL භූමිකාව: එයට අවශ්‍ය දේ පමණක් ලබා දී, rollbook.conf හි ලියනු ලැබේ.</translation>
    </message>
    <message>
        <source>--folder DIR is required.</source>
        <translation>--folder DIR අවශ්‍ය වේ.</translation>
    </message>
    <message>
        <source>choose one of --postgresql, --move-to-postgresql and --upgrade.</source>
        <translation>--postgresql, --move-to-postgresql සහ --upgrade අතරින් එකක් තෝරන්න.</translation>
    </message>
    <message>
        <source>%1 names no database server; the database file is upgraded by the program itself.</source>
        <translation>%1 හි දත්ත ගබඩා සේවාදායකයක් සඳහන් නොවේ; දත්ත ගබඩා ගොනුව වැඩසටහන විසින්ම උත්ශ්‍රේණිගත කෙරේ.</translation>
    </message>
    <message>
        <source>The schema is of the current version (%1); nothing to do.</source>
        <translation>ව්‍යුහය වත්මන් අනුවාදයේ (%1) වේ; කළ යුතු කිසිවක් නැත.</translation>
    </message>
    <message>
        <source>Upgraded the schema from version %1 to %2.</source>
        <translation>ව්‍යුහය %1 අනුවාදයේ සිට %2 දක්වා උත්ශ්‍රේණිගත කරන ලදී.</translation>
    </message>
    <message>
        <source>%1: %2 rows, checksum %3 alike in the file and on the server</source>
        <translation>%1: පේළි %2, පරීක්ෂා අගය %3, ගොනුවේ සහ සේවාදායකයේ සමානයි</translation>
    </message>
    <message>
        <source>rollbook.conf now names the server; %1 is left as it was.</source>
        <translation>rollbook.conf දැන් සේවාදායකය සඳහන් කරයි; %1 තිබූ ආකාරයෙන්ම තබා ඇත.</translation>
    </message>
    <message>
        <source>Created the schema on the server and %1.</source>
        <translation>සේවාදායකයේ ව්‍යුහය සහ %1 සාදන ලදී.</translation>
    </message>
    <message>
        <source>Created %1 and %2.</source>
        <translation>%1 සහ %2 සාදන ලදී.</translation>
    </message>
    <message>
        <source>Administrator password (shown only now; log in as Administrator with it):</source>
        <extracomment>&quot;Administrator&quot; is the name to log in with, as the login screen offers it.</extracomment>
        <translation>පරිපාලක මුරපදය (දැන් පමණක් පෙන්වයි; එය සමඟ පරිපාලක ලෙස ඇතුළු වන්න):</translation>
    </message>
    <message>
        <source>Backup key (shown only now; it is also stored in %1):</source>
        <translation>උපස්ථ යතුර (දැන් පමණක් පෙන්වයි; එය %1 හි ද ගබඩා කර ඇත):</translation>
    </message>
    <message>
        <source>Database key (shown only now; it is also stored in %1):</source>
        <translation>දත්ත ගබඩා යතුර (දැන් පමණක් පෙන්වයි; එය %1 හි ද ගබඩා කර ඇත):</translation>
    </message>
    <message>
        <source>Every backup of the database can only be opened with this key. Write it down and keep it with the school&apos;s records.</source>
        <translation>දත්ත ගබඩාවේ සෑම උපස්ථ පිටපතක්ම විවෘත කළ හැක්කේ මෙම යතුරෙන් පමණි. එය ලියා පාසලේ ලිපිගොනු සමඟ තබා ගන්න.</translation>
    </message>
    <message>
        <source>The code of the school in the zone&apos;s PostgreSQL database (up to 16 letters, digits, _ and -; it never changes): with --postgresql or --move-to-postgresql, the school is added to the zone, or the zone made with it when the database is empty.</source>
        <translation>අධ්‍යාපන කලාපයේ PostgreSQL දත්ත සමුදායේ පාසලේ කේතය (අකුරු, ඉලක්කම්, _ සහ - 16ක් දක්වා; එය කිසි විටෙක වෙනස් නොවේ): --postgresql හෝ --move-to-postgresql සමඟ, පාසල අධ්‍යාපන කලාපයට එක් කෙරේ, නැතහොත් දත්ත සමුදාය හිස් විට එය සමඟ අධ්‍යාපන කලාපය සාදනු ලැබේ.</translation>
    </message>
    <message>
        <source>The name of the school that --school adds.</source>
        <translation>--school එක් කරන පාසලේ නම.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The database file &quot;%1&quot; or its folder cannot be written. You can look at the records, but nothing can be saved until the file and its folder may be written again.</source>
        <translation>&quot;%1&quot; දත්ත ගබඩා ගොනුවට හෝ එහි ෆෝල්ඩරයට ලිවිය නොහැක. ඔබට තොරතුරු බැලිය හැකි නමුත් ගොනුවට සහ ෆෝල්ඩරයට නැවත ලිවිය හැකි වන තුරු කිසිවක් සුරැකිය නොහැක.</translation>
    </message>
</context>
<context>
    <name>TeacherImport</name>
    <message>
        <source>Duradev No</source>
        <extracomment>&quot;Duradev&quot; is this program&apos;s word for the register of teachers (staff): the teacher&apos;s number in it.</extracomment>
        <translation>ගුරු අංකය</translation>
    </message>
    <message>
        <source>Name with Initials</source>
        <translation>මුලකුරු සමඟ නම</translation>
    </message>
    <message>
        <source>Denoted by Initials</source>
        <extracomment>The full names that a teacher&apos;s initials stand for.</extracomment>
        <translation>මුලකුරුවලින් දැක්වෙන නම්</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>ගෞරව නාමය</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ලිපිනය</translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation>ලිපිනයේ 2 වන පේළිය</translation>
    </message>
    <message>
        <source>Address line 3</source>
        <translation>ලිපිනයේ 3 වන පේළිය</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>ස්ත්‍රී/පුරුෂ භාවය</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>ආගම</translation>
    </message>
    <message>
        <source>Civil Status</source>
        <translation>සිවිල් තත්ත්වය</translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation>ජාතිය</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>උපන් දිනය</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>ශ්‍රේණිය</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>දුරකථනය</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>ජංගම දුරකථනය</translation>
    </message>
    <message>
        <source>NIC</source>
        <translation>ජා.හැ.අ.</translation>
    </message>
    <message>
        <source>Common Name</source>
        <translation>ව්‍යවහාර නාමය</translation>
    </message>
    <message>
        <source>Ed Qua</source>
        <extracomment>Short for educational qualification.</extracomment>
        <translation>අධ්‍යාපන සුදුසුකම්</translation>
    </message>
    <message>
        <source>Pro Qua</source>
        <extracomment>Short for professional qualification.</extracomment>
        <translation>වෘත්තීය සුදුසුකම්</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>විද්‍යුත් තැපෑල</translation>
    </message>
    <message>
        <source>Appointed Sub</source>
        <extracomment>The subject the teacher was appointed to teach.</extracomment>
        <translation>පත්වීම් විෂය</translation>
    </message>
    <message>
        <source>Present Sub</source>
        <extracomment>The subject the teacher teaches now.</extracomment>
        <translation>වත්මන් විෂය</translation>
    </message>
    <message>
        <source>Wife/Husband Name</source>
        <translation>භාර්යාවගේ/ස්වාමිපුරුෂයාගේ නම</translation>
    </message>
    <message>
        <source>Occupation</source>
        <extracomment>The occupation of the teacher&apos;s wife or husband.</extracomment>
        <translation>රැකියාව</translation>
    </message>
    <message>
        <source>Child 1 Name</source>
        <translation>1 වන දරුවාගේ නම</translation>
    </message>
    <message>
        <source>Child 2 Name</source>
        <translation>2 වන දරුවාගේ නම</translation>
    </message>
    <message>
        <source>Child 3 Name</source>
        <translation>3 වන දරුවාගේ නම</translation>
    </message>
    <message>
        <source>Child 4 Name</source>
        <translation>4 වන දරුවාගේ නම</translation>
    </message>
    <message>
        <source>Child 1 Grade/Occupation</source>
        <translation>1 වන දරුවාගේ ශ්‍රේණිය/රැකියාව</translation>
    </message>
    <message>
        <source>Child 2 Grade/Occupation</source>
        <translation>2 වන දරුවාගේ ශ්‍රේණිය/රැකියාව</translation>
    </message>
    <message>
        <source>Child 3 Grade/Occupation</source>
        <translation>3 වන දරුවාගේ ශ්‍රේණිය/රැකියාව</translation>
    </message>
    <message>
        <source>Child 4 Grade/Occupation</source>
        <translation>4 වන දරුවාගේ ශ්‍රේණිය/රැකියාව</translation>
    </message>
    <message>
        <source>First Appo Date</source>
        <extracomment>The date of the teacher&apos;s first appointment.</extracomment>
        <translation>පළමු පත්වීමේ දිනය</translation>
    </message>
    <message>
        <source>This School Appo Date</source>
        <extracomment>The date the teacher was appointed to this school.</extracomment>
        <translation>මෙම පාසලට පත්වූ දිනය</translation>
    </message>
    <message>
        <source>Salary Incre Date</source>
        <extracomment>The date of the teacher&apos;s yearly salary increment.</extracomment>
        <translation>වැටුප් වර්ධක දිනය</translation>
    </message>
    <message>
        <source>Previous School</source>
        <translation>පෙර පාසල</translation>
    </message>
    <message>
        <source>House</source>
        <extracomment>The school house (team) the teacher belongs to.</extracomment>
        <translation>නිවාසය</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>ඡායාරූපය</translation>
    </message>
    <message>
        <source>Salary Sheet No</source>
        <translation>වැටුප් ලේඛන අංකය</translation>
    </message>
    <message>
        <source>The file %1 has changed since it was previewed (what it holds is not the same, though its size and the time it was last written are).</source>
        <translation>පෙරදසුන් කළ පසු %1 ගොනුව වෙනස් වී ඇත (එහි ප්‍රමාණය සහ අවසන් වරට ලියූ වේලාව සමාන වුවද, අන්තර්ගතය සමාන නොවේ).</translation>
    </message>
    <message>
        <source>The file %1 has changed since it was previewed (its size or the time it was last written is not the same).</source>
        <translation>පෙරදසුන් කළ පසු %1 ගොනුව වෙනස් වී ඇත (එහි ප්‍රමාණය හෝ අවසන් වරට ලියූ වේලාව සමාන නොවේ).</translation>
    </message>
    <message>
        <source>The file has %1 columns, more than the %2 that can be imported (one for each teacher column). Remove the columns that are not to be imported and choose the file again.</source>
        <translation>ගොනුවේ තීරු %1 ක් ඇත; එය ආයාත කළ හැකි %2 ට වඩා වැඩිය (ගුරු තීරු එකකට එකක් බැගින්). ආයාත නොකරන තීරු ඉවත් කර ගොනුව නැවත තෝරන්න.</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 නැත</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number from %3 to %4</source>
        <translation>%1 &quot;%2&quot; යනු %3 සිට %4 දක්වා පූර්ණ සංඛ්‍යාවක් නොවේ</translation>
    </message>
    <message>
        <source>%1 %2 is not within the years %3 to %4</source>
        <translation>%1 %2 යනු %3 සිට %4 දක්වා වසර තුළ නොවේ</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; cannot be read as a date (write it as YYYY-MM-DD)</source>
        <translation>%1 &quot;%2&quot; දිනයක් ලෙස කියවිය නොහැක (YYYY-MM-DD ලෙස ලියන්න)</translation>
    </message>
    <message>
        <source>%1 holds a control character (U+%2)</source>
        <translation>%1 හි පාලන අක්ෂරයක් (U+%2) ඇත</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 අක්ෂර %2 කට වඩා දිගය</translation>
    </message>
    <message>
        <source>%1 %2 is already used</source>
        <translation>%1 %2 දැනටමත් භාවිතයේ ඇත</translation>
    </message>
    <message>
        <source>%1 %2 is also in row %3 of the file</source>
        <translation>%1 %2 ගොනුවේ %3 වන පේළියේද ඇත</translation>
    </message>
    <message>
        <source>%1: not inside the folder</source>
        <translation>%1: ෆෝල්ඩරය තුළ නොවේ</translation>
    </message>
    <message>
        <source>%1: not a picture named after a %2</source>
        <translation>%1: %2 අනුව නම් කළ ඡායාරූපයක් නොවේ</translation>
    </message>
    <message>
        <source>more than one photograph for %1 %2, none taken</source>
        <translation>%1 %2 සඳහා ඡායාරූප එකකට වඩා ඇත; කිසිවක් නොගන්නා ලදී</translation>
    </message>
    <message>
        <source>no teacher with this %1 is imported</source>
        <translation>මෙම %1 සහිත ගුරුවරයෙකු ආයාත නොකෙරේ</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The files of one number, and why none of them was taken.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TeacherRules</name>
    <message>
        <source>Enter Admission No</source>
        <extracomment>The teacher&apos;s number in the register (the Duradev No) was left empty.</extracomment>
        <translation>ගුරු අංකය ඇතුළත් කරන්න</translation>
    </message>
    <message>
        <source>Enter Salary Sheet No</source>
        <translation>වැටුප් ලේඛන අංකය ඇතුළත් කරන්න</translation>
    </message>
    <message>
        <source>Enter Salary No</source>
        <translation>වැටුප් ලේඛන අංකය ඇතුළත් කරන්න</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>නම ඇතුළත් කරන්න</translation>
    </message>
    <message>
        <source>Enter Title</source>
        <translation>ගෞරව නාමය ඇතුළත් කරන්න</translation>
    </message>
    <message>
        <source>Enter Address</source>
        <translation>ලිපිනය ඇතුළත් කරන්න</translation>
    </message>
    <message>
        <source>Enter Grade</source>
        <translation>ශ්‍රේණිය ඇතුළත් කරන්න</translation>
    </message>
    <message>
        <source>Enter Sex</source>
        <translation>ස්ත්‍රී/පුරුෂ භාවය ඇතුළත් කරන්න</translation>
    </message>
    <message>
        <source>Enter Ethnic</source>
        <extracomment>The teacher&apos;s ethnic group was left empty.</extracomment>
        <translation>ජාතිය ඇතුළත් කරන්න</translation>
    </message>
    <message>
        <source>Enter Educational Qualification</source>
        <translation>අධ්‍යාපන සුදුසුකම් ඇතුළත් කරන්න</translation>
    </message>
    <message>
        <source>Enter Professional Qualification</source>
        <translation>වෘත්තීය සුදුසුකම් ඇතුළත් කරන්න</translation>
    </message>
    <message>
        <source>Enter Civil Status</source>
        <translation>සිවිල් තත්ත්වය ඇතුළත් කරන්න</translation>
    </message>
    <message>
        <source>Enter Religion</source>
        <translation>ආගම ඇතුළත් කරන්න</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Duradevs</source>
        <extracomment>The register of the teachers serving: this program&apos;s word for a staff register</extracomment>
        <translation>ගුරුවරු</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>උපන් දිනය</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>ස්ථාන මාරුව</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>මුද්‍රණය</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>ක්‍රියාකරු</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>සැකසුම්</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>උපස්ථ පිටපත</translation>
    </message>
    <message>
        <source>About</source>
        <translation>පිළිබඳව</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>ඉවත් වන්න</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>පිටවන්න</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>%1, progress</source>
        <translation>%1, ප්‍රගතිය</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>අවලංගු කරන්න</translation>
    </message>
    <message>
        <source>%1...</source>
        <translation>%1...</translation>
    </message>
    <message>
        <source>%1: %2 of %3 %4</source>
        <extracomment>The work, how many steps are done, of how many, and the unit of the steps</extracomment>
        <translation>%1: %4 %3 න් %2</translation>
    </message>
</context>
<context>
    <name>rb::AboutScreen</name>
    <message>
        <source>OK</source>
        <translation>හරි</translation>
    </message>
</context>
<context>
    <name>rb::BackupScreen</name>
    <message>
        <source>Backup</source>
        <translation>උපස්ථ පිටපත</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>ප්‍රතිස්ථාපනය</translation>
    </message>
    <message>
        <source>%1: %2 in the backup, %3 now</source>
        <translation>%1: උපස්ථ පිටපතේ %2, දැන් %3</translation>
    </message>
    <message>
        <source>Make backup for your refrence before deleting fine informations at regular intervals and secure your informations</source>
        <translation>තොරතුරු මකා දැමීමට පෙර ඔබේ යොමුව සඳහා නිතිපතා උපස්ථ පිටපත් සාදා ඔබේ තොරතුරු ආරක්ෂා කරන්න</translation>
    </message>
    <message>
        <source>&amp;Restore a Backup...</source>
        <translation>ප්‍රතිස්ථාපනය කරන්න...</translation>
    </message>
    <message>
        <source>Bring back a database backup in place of the database</source>
        <translation>දත්ත ගබඩාව වෙනුවට දත්ත ගබඩාවේ උපස්ථ පිටපතක් නැවත පිහිටුවන්න</translation>
    </message>
    <message>
        <source>&amp;Data Base Backup</source>
        <translation>දත්ත ගබඩා උපස්ථ පිටපත</translation>
    </message>
    <message>
        <source>P&amp;icture Backup</source>
        <translation>ඡායාරූප උපස්ථ පිටපත</translation>
    </message>
    <message>
        <source>&amp;File Name</source>
        <translation>ගොනු නාමය</translation>
    </message>
    <message>
        <source>Data&amp;base Backup</source>
        <translation>උපස්ථ කරන්න</translation>
    </message>
    <message>
        <source>Copy the database</source>
        <translation>දත්ත ගබඩාව පිටපත් කරන්න</translation>
    </message>
    <message>
        <source>&amp;Picture Backup</source>
        <translation>උපස්ථ කරන්න</translation>
    </message>
    <message>
        <source>Copy the pictures</source>
        <translation>ඡායාරූප පිටපත් කරන්න</translation>
    </message>
    <message>
        <source>Choose the source picture folder, from the standard one</source>
        <translation>සම්මත ෆෝල්ඩරය වෙනුවට මූලාශ්‍ර ඡායාරූප ෆෝල්ඩරය තෝරන්න</translation>
    </message>
    <message>
        <source>&amp;Source Picture Folder</source>
        <translation>මූලාශ්‍ර ඡායාරූප ෆෝල්ඩරය</translation>
    </message>
    <message>
        <source>Choose the destination folder</source>
        <translation>ගමනාන්ත ෆෝල්ඩරය තෝරන්න</translation>
    </message>
    <message>
        <source> Des&amp;tination Path</source>
        <translation> ගමනාන්ත මාර්ගය</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ධාවකය</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>ෆෝල්ඩර</translation>
    </message>
    <message>
        <source>Make a &amp;New Folder</source>
        <translation>නව ෆෝල්ඩරයක් සාදන්න</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>අවසන් උපස්ථ පිටපත</translation>
    </message>
    <message>
        <source>See the details of last backup</source>
        <translation>අවසන් උපස්ථ පිටපතේ විස්තර බලන්න</translation>
    </message>
    <message>
        <source>Date   :</source>
        <translation>දිනය   :</translation>
    </message>
    <message>
        <source>Time   :</source>
        <translation>වේලාව   :</translation>
    </message>
    <message>
        <source>Path   :</source>
        <translation>මාර්ගය   :</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>අවලංගු</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>අවලංගු කරන්න</translation>
    </message>
    <message>
        <source>No Backup made previously</source>
        <translation>මීට පෙර උපස්ථ පිටපතක් සාදා නැත</translation>
    </message>
    <message>
        <source>Please don&apos;t Select this Drive</source>
        <translation>කරුණාකර මෙම ධාවකය තෝරන්න එපා</translation>
    </message>
    <message>
        <source>Drive Error</source>
        <translation>ධාවක දෝෂය</translation>
    </message>
    <message>
        <source>Select Backup Type</source>
        <translation>උපස්ථ පිටපතේ වර්ගය තෝරන්න</translation>
    </message>
    <message>
        <source>Enter File Name</source>
        <translation>ගොනු නාමය ඇතුළත් කරන්න</translation>
    </message>
    <message>
        <source>Select Source Picture Folder</source>
        <translation>මූලාශ්‍ර ඡායාරූප ෆෝල්ඩරය තෝරන්න</translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;/&quot; and cannot be &quot;.&quot; or &quot;..&quot;; type another name.</source>
        <translation>ගොනු නාමයක &quot;/&quot; තිබිය නොහැකි අතර එය &quot;.&quot; හෝ &quot;..&quot; විය නොහැක; වෙනත් නමක් ටයිප් කරන්න.</translation>
    </message>
    <message>
        <source>Please Wait, Backup in Progress...</source>
        <translation>කරුණාකර රැඳී සිටින්න, උපස්ථ කරමින් පවතී...</translation>
    </message>
    <message>
        <source>tables</source>
        <extracomment>The steps of the work: &quot;3 of 10 tables&quot;</extracomment>
        <translation>වගු</translation>
    </message>
    <message>
        <source>pages</source>
        <extracomment>The steps of the work: &quot;3 of 10 pages&quot;</extracomment>
        <translation>පිටු</translation>
    </message>
    <message>
        <source>Copying the database</source>
        <translation>දත්ත ගබඩාව පිටපත් කරමින්</translation>
    </message>
    <message>
        <source>The backup was not made; the last backup is still the one shown below.
%1</source>
        <translation>උපස්ථ පිටපත සාදා නැත; අවසන් උපස්ථ පිටපත තවමත් පහත දැක්වෙන එකයි.
%1</translation>
    </message>
    <message>
        <source>The backup was cancelled: no file has been written; the last backup is still the one shown below.</source>
        <translation>උපස්ථ කිරීම අවලංගු කරන ලදී: කිසිදු ගොනුවක් ලියා නැත; අවසන් උපස්ථ පිටපත තවමත් පහත දැක්වෙන එකයි.</translation>
    </message>
    <message>
        <source>All data BackUp Succcessfully on disk</source>
        <translation>සියලු දත්ත තැටියට සාර්ථකව උපස්ථ කරන ලදී</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; was made, but where and when could not be remembered in your settings.</source>
        <translation>&quot;%1&quot; උපස්ථ පිටපත සාදන ලදී, නමුත් එය සෑදූ ස්ථානය සහ වේලාව ඔබේ සැකසුම්වල මතක තබා ගත නොහැකි විය.</translation>
    </message>
    <message>
        <source>Select Path</source>
        <translation>මාර්ගය තෝරන්න</translation>
    </message>
    <message>
        <source>Copying the pictures</source>
        <translation>ඡායාරූප පිටපත් කරමින්</translation>
    </message>
    <message>
        <source>files</source>
        <extracomment>The steps of the work: &quot;3 of 10 files&quot;</extracomment>
        <translation>ගොනු</translation>
    </message>
    <message>
        <source>The copy was cancelled: %1 of %2 files were copied; the file being copied was not kept.</source>
        <translation>පිටපත් කිරීම අවලංගු කරන ලදී: ගොනු %2න් %1ක් පිටපත් කරන ලදී; පිටපත් කරමින් තිබූ ගොනුව තබා නොගැනිණි.</translation>
    </message>
    <message>
        <source>Copying all files successfully </source>
        <translation>සියලු ගොනු සාර්ථකව පිටපත් කරන ලදී </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file and what went wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Error in Copying files()
%1</source>
        <translation>ගොනු පිටපත් කිරීමේ දෝෂයකි
%1</translation>
    </message>
    <message>
        <source>Database backups (*.db)</source>
        <translation>දත්ත ගබඩා උපස්ථ පිටපත් (*.db)</translation>
    </message>
    <message>
        <source>Choose the backup to restore</source>
        <translation>ප්‍රතිස්ථාපනය කළ යුතු උපස්ථ පිටපත තෝරන්න</translation>
    </message>
    <message>
        <source>This backup cannot be restored; nothing was changed.
%1</source>
        <translation>මෙම උපස්ථ පිටපත ප්‍රතිස්ථාපනය කළ නොහැක; කිසිවක් වෙනස් කර නැත.
%1</translation>
    </message>
    <message>
        <source>This backup was made with another database key.
Type the key it was made with:</source>
        <translation>මෙම උපස්ථ පිටපත වෙනත් දත්ත ගබඩා යතුරකින් සාදා ඇත.
එය සෑදූ යතුර ටයිප් කරන්න:</translation>
    </message>
    <message>
        <source>The key you typed does not open it either.</source>
        <translation>ඔබ ටයිප් කළ යතුරෙන් ද එය විවෘත නොවේ.</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>කියවිය නොහැක</translation>
    </message>
    <message>
        <source>Restore the backup &quot;%1&quot;, last changed on %2 at %3?</source>
        <translation>%2 දින %3 ට අවසන් වරට වෙනස් කළ &quot;%1&quot; උපස්ථ පිටපත ප්‍රතිස්ථාපනය කරන්නද?</translation>
    </message>
    <message>
        <source>Teachers</source>
        <translation>ගුරුවරු</translation>
    </message>
    <message>
        <source>Transferred teachers</source>
        <translation>ස්ථාන මාරු වූ ගුරුවරු</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>ක්‍රියාකරුවන්</translation>
    </message>
    <message>
        <source>The history of changes in this backup is broken at %1</source>
        <translation>මෙම උපස්ථ පිටපතේ වෙනස්කම් ඉතිහාසය %1 හිදී බිඳී ඇත</translation>
    </message>
    <message>
        <source>The database now in use will be replaced; a safety copy of it is kept in the database folder. Every screen closes and you log in again.</source>
        <translation>දැන් භාවිත වන දත්ත ගබඩාව ආදේශ කෙරේ; එහි ආරක්ෂිත පිටපතක් දත්ත ගබඩා ෆෝල්ඩරයේ තබා ගැනේ. සියලු තිර වැසෙන අතර ඔබ නැවත ඇතුළු විය යුතුය.</translation>
    </message>
    <message>
        <source>The backup was not restored; the database is as it was.
%1</source>
        <translation>උපස්ථ පිටපත ප්‍රතිස්ථාපනය නොකෙරිණි; දත්ත ගබඩාව පෙර පරිදිම පවතී.
%1</translation>
    </message>
    <message>
        <source>The backup has been restored. The database as it was before is kept as &quot;%1&quot;.
Please log in again.</source>
        <translation>උපස්ථ පිටපත ප්‍රතිස්ථාපනය කරන ලදී. පෙර තිබූ දත්ත ගබඩාව &quot;%1&quot; ලෙස තබා ඇත.
කරුණාකර නැවත ඇතුළු වන්න.</translation>
    </message>
    <message>
        <source>The restore was cancelled: nothing was restored; the database is as it was.</source>
        <translation>ප්‍රතිස්ථාපනය අවලංගු කරන ලදී: කිසිවක් ප්‍රතිස්ථාපනය නොකෙරිණි; දත්ත ගබඩාව පෙර පරිදිම ඇත.</translation>
    </message>
    <message>
        <source>Reading the backup</source>
        <translation>උපස්ථ පිටපත කියවමින්</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>පේළි</translation>
    </message>
    <message>
        <source>Restoring the backup</source>
        <translation>උපස්ථ පිටපත ප්‍රතිස්ථාපනය කරමින්</translation>
    </message>
    <message>
        <source>%1
Please log in again.</source>
        <translation>%1
කරුණාකර නැවත ඇතුළු වන්න.</translation>
    </message>
</context>
<context>
    <name>rb::BirthdayScreen</name>
    <message>
        <source>Name</source>
        <translation>නම</translation>
    </message>
    <message>
        <source>Mobile</source>
        <extracomment>A mobile telephone number</extracomment>
        <translation>ජංගම දුරකථනය</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>වයස</translation>
    </message>
    <message>
        <source>Happy Birthday</source>
        <translation>සුබ උපන් දිනයක්</translation>
    </message>
    <message>
        <source>Birthdays today</source>
        <translation>අද උපන් දින</translation>
    </message>
    <message>
        <source>Birthday tune</source>
        <translation>උපන් දින තනුව</translation>
    </message>
    <message>
        <source>Play the tune</source>
        <translation>තනුව වාදනය කරන්න</translation>
    </message>
    <message>
        <source>Pause the tune</source>
        <translation>තනුව විරාම කරන්න</translation>
    </message>
    <message>
        <source>Stop the tune</source>
        <translation>තනුව නවත්වන්න</translation>
    </message>
    <message>
        <source>&amp;BirthDay Message</source>
        <translation>උපන් දින පණිවිඩය</translation>
    </message>
    <message>
        <source>&amp;BirthDay card</source>
        <translation>උපන් දින පත</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>වසන්න</translation>
    </message>
    <message>
        <source>Card Design</source>
        <translation>පතෙහි සැලසුම</translation>
    </message>
    <message>
        <source>Select Message</source>
        <translation>පණිවිඩය තෝරන්න</translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation>පණිවිඩය %1</translation>
    </message>
    <message>
        <source>Message type here</source>
        <translation>පණිවිඩය මෙහි ඇතුළත් කරන්න</translation>
    </message>
    <message>
        <source>Typed message</source>
        <translation>ඇතුළත් කළ පණිවිඩය</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>වසන්න</translation>
    </message>
    <message>
        <source>Close Card Design</source>
        <translation>පතෙහි සැලසුම වසන්න</translation>
    </message>
    <message>
        <source>Today %1-%2-%3</source>
        <translation>අද %1-%2-%3</translation>
    </message>
    <message>
        <source>Text Error</source>
        <translation>පෙළ දෝෂය</translation>
    </message>
    <message>
        <source>Seelect message</source>
        <translation>පණිවිඩය තෝරන්න</translation>
    </message>
    <message>
        <source>Type message here</source>
        <translation>පණිවිඩය මෙහි ඇතුළත් කරන්න</translation>
    </message>
    <message>
        <source>Nobody has a birthday today, so there is no card to print.</source>
        <translation>අද කිසිවෙකුගේ උපන් දිනයක් නැති බැවින් මුද්‍රණය කිරීමට පතක් නැත.</translation>
    </message>
    <message>
        <source>BirthDay card</source>
        <translation>උපන් දින පත</translation>
    </message>
</context>
<context>
    <name>rb::DriveList</name>
    <message>
        <source>%1  [%2]</source>
        <extracomment>A drive: where it is and its name</extracomment>
        <translation>%1  [%2]</translation>
    </message>
</context>
<context>
    <name>rb::HistoryEntryModel</name>
    <message>
        <source>%1 (carried over)</source>
        <extracomment>An entry a restore carried over from the database it replaced</extracomment>
        <translation>%1 (ගෙන එන ලදී)</translation>
    </message>
    <message>
        <source>When</source>
        <translation>කවදා</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>කවුරුන්</translation>
    </message>
    <message>
        <source>Workstation</source>
        <translation>පරිගණකය</translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>The kind of event</extracomment>
        <translation>කුමක්</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>ලේඛනය</translation>
    </message>
    <message>
        <source>Duradev No</source>
        <extracomment>The teacher&apos;s number in the register (a Duradev: this program&apos;s word for a teacher&apos;s record)</extracomment>
        <translation>ගුරු අංකය</translation>
    </message>
    <message>
        <source>Changes and details</source>
        <translation>වෙනස්කම් සහ විස්තර</translation>
    </message>
</context>
<context>
    <name>rb::HistoryScreen</name>
    <message>
        <source>History of changes</source>
        <translation>වෙනස්කම් ඉතිහාසය</translation>
    </message>
    <message>
        <source>(anyone)</source>
        <translation>(ඕනෑම අයෙක්)</translation>
    </message>
    <message>
        <source>(any)</source>
        <extracomment>A date limit left open</extracomment>
        <translation>(ඕනෑම)</translation>
    </message>
    <message>
        <source>The history of changes is shown to the administrator only.</source>
        <translation>වෙනස්කම් ඉතිහාසය පෙන්වනු ලබන්නේ පරිපාලකට පමණි.</translation>
    </message>
    <message>
        <source>(every kind)</source>
        <translation>(සියලු වර්ග)</translation>
    </message>
    <message>
        <source>Fro&amp;m</source>
        <translation>සිට</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>දක්වා</translation>
    </message>
    <message>
        <source>&amp;Who</source>
        <translation>කවුරුන්</translation>
    </message>
    <message>
        <source>&amp;Kind of event</source>
        <translation>සිදුවීමේ වර්ගය</translation>
    </message>
    <message>
        <source>Duradev &amp;No</source>
        <translation>ගුරු අංකය</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation>පෙළ</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>පෙරන්න</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>හිස් කරන්න</translation>
    </message>
    <message>
        <source>History entries</source>
        <translation>ඉතිහාස සටහන්</translation>
    </message>
    <message>
        <source>&amp;Verify history</source>
        <translation>ඉතිහාසය සත්‍යාපනය කරන්න</translation>
    </message>
    <message>
        <source>Check that no entry was changed, removed or inserted outside the program</source>
        <translation>වැඩසටහනෙන් පිටත කිසිදු සටහනක් වෙනස් කර, ඉවත් කර හෝ ඇතුළු කර නැති බව පරීක්ෂා කරන්න</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>මුද්‍රණය කරන්න...</translation>
    </message>
    <message>
        <source>Preview the list as shown, to print it or write it to a PDF file</source>
        <translation>පෙන්වන ලැයිස්තුව මුද්‍රණය කිරීමට හෝ PDF ගොනුවකට ලිවීමට පෙරදසුන බලන්න</translation>
    </message>
    <message>
        <source>Export to &amp;spreadsheet (CSV)...</source>
        <translation>පැතුරුම්පතට නිර්යාත කරන්න (CSV)...</translation>
    </message>
    <message>
        <source>Write the list as shown to a spreadsheet file</source>
        <translation>පෙන්වන ලැයිස්තුව පැතුරුම්පත් ගොනුවකට ලියන්න</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>වසන්න</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>සටහන් 1</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>සටහන් %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <extracomment>Entries from a date on</extracomment>
        <translation>%1 සිට</translation>
    </message>
    <message>
        <source>to %1</source>
        <extracomment>Entries up to a date</extracomment>
        <translation>%1 දක්වා</translation>
    </message>
    <message>
        <source>by %1</source>
        <extracomment>Entries by a person</extracomment>
        <translation>%1 විසින්</translation>
    </message>
    <message>
        <source>Duradev No %1</source>
        <translation>ගුරු අංකය %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>The text searched for, quoted</extracomment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>All entries</source>
        <translation>සියලු සටහන්</translation>
    </message>
    <message>
        <source>Entries %1</source>
        <extracomment>The filters of a list: &quot;Entries from 2024-01-01, by Administrator&quot;</extracomment>
        <translation>සටහන්: %1</translation>
    </message>
    <message>
        <source>The history is whole: no entry up to entry %1 was changed, removed or inserted outside the program, and every head remembered by this workstation is still in it.</source>
        <translation>ඉතිහාසය සම්පූර්ණයි: සටහන %1 දක්වා කිසිදු සටහනක් වැඩසටහනෙන් පිටත වෙනස් කර, ඉවත් කර හෝ ඇතුළු කර නැත; මෙම පරිගණකය මතක තබාගත් සෑම නවතම සටහනක්ම තවමත් එහි ඇත.</translation>
    </message>
    <message>
        <source>The history is broken at entry %1: %2</source>
        <translation>ඉතිහාසය සටහන %1 හිදී බිඳී ඇත: %2</translation>
    </message>
    <message>
        <source>Export to spreadsheet</source>
        <translation>පැතුරුම්පතට නිර්යාත කරන්න</translation>
    </message>
    <message>
        <source>%1 written to %2.</source>
        <translation>%1 %2 වෙත ලියන ලදී.</translation>
    </message>
    <message>
        <source>1 entry was</source>
        <translation>සටහන් 1ක්</translation>
    </message>
    <message>
        <source>%1 entries were</source>
        <translation>සටහන් %1ක්</translation>
    </message>
</context>
<context>
    <name>rb::ImportDialog</name>
    <message>
        <source>Import teachers</source>
        <translation>ගුරුවරු ආයාත කරන්න</translation>
    </message>
    <message>
        <source>(not imported)</source>
        <translation>(ආයාත නොකෙරේ)</translation>
    </message>
    <message>
        <source>Spreadsheet &amp;file (CSV):</source>
        <translation>පැතුරුම්පත් ගොනුව (CSV):</translation>
    </message>
    <message>
        <source>&amp;Choose file...</source>
        <translation>ගොනුව තෝරන්න...</translation>
    </message>
    <message>
        <source>Choose spreadsheet file</source>
        <translation>පැතුරුම්පත් ගොනුව තෝරන්න</translation>
    </message>
    <message>
        <source>none: no photographs are imported</source>
        <translation>නැත: ඡායාරූප කිසිවක් ආයාත නොකෙරේ</translation>
    </message>
    <message>
        <source>P&amp;hotographs folder:</source>
        <translation>ඡායාරූප ෆෝල්ඩරය:</translation>
    </message>
    <message>
        <source>Choose f&amp;older...</source>
        <translation>ෆෝල්ඩරය තෝරන්න...</translation>
    </message>
    <message>
        <source>Choose photographs folder</source>
        <translation>ඡායාරූප ෆෝල්ඩරය තෝරන්න</translation>
    </message>
    <message>
        <source>&amp;No photographs</source>
        <translation>ඡායාරූප නැත</translation>
    </message>
    <message>
        <source>Columns of the file and the teacher column each fills (headings that name a teacher column are matched already; change any that is wrong):</source>
        <translation>ගොනුවේ තීරු සහ එක් එක් තීරුවෙන් පිරවෙන ගුරු තීරුව (ගුරු තීරුවක් නම් කරන ශීර්ෂ දැනටමත් ගළපා ඇත; වැරදි ඒවා වෙනස් කරන්න):</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>ආයාත කළ යුතු පේළි</translation>
    </message>
    <message>
        <source>Photographs not used</source>
        <translation>භාවිත නොකළ ඡායාරූප</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>ආයාත කරන්න</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>අවලංගු කරන්න</translation>
    </message>
    <message>
        <source>What will be stored, row by row:</source>
        <translation>පේළියෙන් පේළිය ගබඩා වන දේ:</translation>
    </message>
    <message>
        <source>Spreadsheet file of teachers</source>
        <translation>ගුරුවරුන්ගේ පැතුරුම්පත් ගොනුව</translation>
    </message>
    <message>
        <source>%1 It is previewed again now: look over the rows before importing.</source>
        <extracomment>%1: why the file is read again (it changed since it was read)</extracomment>
        <translation>%1 එය දැන් නැවත පෙරදසුන් කෙරේ: ආයාත කිරීමට පෙර පේළි පරීක්ෂා කරන්න.</translation>
    </message>
    <message>
        <source>Folder of photographs</source>
        <translation>ඡායාරූප ෆෝල්ඩරය</translation>
    </message>
    <message>
        <source>(column %1)</source>
        <translation>(තීරුව %1)</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>උදා. %1</translation>
    </message>
    <message>
        <source>Teacher column for the file&apos;s column %1</source>
        <translation>ගොනුවේ %1 තීරුව සඳහා ගුරු තීරුව</translation>
    </message>
    <message>
        <source>No column of the file fills %1, which every row needs. Choose the column that holds it above.</source>
        <extracomment>%1: the teacher column that no column of the file fills</extracomment>
        <translation>සෑම පේළියකටම අවශ්‍ය %1 පුරවන තීරුවක් ගොනුවේ නැත. එය ඇති තීරුව ඉහතින් තෝරන්න.</translation>
    </message>
    <message>
        <source>No column of the file fills %1, which every row needs. Choose the column that holds them above.</source>
        <extracomment>%1: the teacher columns that no column of the file fills, separated by commas</extracomment>
        <translation>සෑම පේළියකටම අවශ්‍ය %1 පුරවන තීරුවක් ගොනුවේ නැත. ඒවා ඇති තීරු ඉහතින් තෝරන්න.</translation>
    </message>
    <message>
        <source>The file holds no rows of teachers.</source>
        <translation>ගොනුවේ ගුරුවරුන්ගේ පේළි කිසිවක් නැත.</translation>
    </message>
    <message>
        <source>%1 of %2 rows will be added, %3 refused.</source>
        <translation>පේළි %2න් %1ක් එක් කෙරේ, %3ක් ප්‍රතික්ෂේප වේ.</translation>
    </message>
    <message>
        <source>Every photograph of the folder belongs to a teacher imported.</source>
        <translation>ෆෝල්ඩරයේ සෑම ඡායාරූපයක්ම ආයාත කළ ගුරුවරයෙකුට අයත් වේ.</translation>
    </message>
    <message>
        <source>Photographs not used:
%1</source>
        <extracomment>%1: the photographs&apos; file names, one a line</extracomment>
        <translation>භාවිත නොකළ ඡායාරූප:
%1</translation>
    </message>
    <message>
        <source>Storing %1 teachers...</source>
        <translation>ගුරුවරුන් %1 දෙනෙකු ගබඩා කරමින්...</translation>
    </message>
    <message>
        <source>Nothing has been imported. %1</source>
        <extracomment>%1: why the file could not be read</extracomment>
        <translation>කිසිවක් ආයාත කර නැත. %1</translation>
    </message>
    <message>
        <source>Nothing has been imported: the database refused a row (%1). The rows are checked again now.</source>
        <extracomment>%1: the database&apos;s error number and description</extracomment>
        <translation>කිසිවක් ආයාත කර නැත: දත්ත ගබඩාව පේළියක් ප්‍රතික්ෂේප කළේය (%1). පේළි දැන් නැවත පරීක්ෂා කෙරේ.</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing has been imported.</source>
        <translation>ආයාත කිරීම අවලංගු කරන ලදී. කිසිවක් ආයාත කර නැත.</translation>
    </message>
    <message>
        <source>%1 teacher has been added</source>
        <translation>%1 ගුරුවරයෙකු එක් කරන ලදී</translation>
    </message>
    <message>
        <source>%1 teachers have been added</source>
        <translation>ගුරුවරුන් %1 දෙනෙකු එක් කරන ලදී</translation>
    </message>
    <message>
        <source>%1 row was refused</source>
        <translation>%1 පේළියක් ප්‍රතික්ෂේප විය</translation>
    </message>
    <message>
        <source>%1 rows were refused</source>
        <translation>පේළි %1ක් ප්‍රතික්ෂේප විය</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <extracomment>%1: how many teachers were added; %2: how many rows were refused</extracomment>
        <translation>%1; %2.</translation>
    </message>
</context>
<context>
    <name>rb::ImportPreviewModel</name>
    <message>
        <source>Added</source>
        <translation>එක් කරන ලදී</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>ප්‍රතික්ෂේප විය</translation>
    </message>
    <message>
        <source>Row</source>
        <extracomment>Column header: the row number in the spreadsheet file</extracomment>
        <translation>පේළිය</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>ප්‍රතිඵලය</translation>
    </message>
    <message>
        <source>Why refused</source>
        <translation>ප්‍රතික්ෂේප වූ හේතුව</translation>
    </message>
</context>
<context>
    <name>rb::IncrementListScreen</name>
    <message>
        <source>Tea No</source>
        <extracomment>Column heading: the teacher&apos;s number, abbreviated.</extracomment>
        <translation>ගුරු අංකය</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column heading: the teacher&apos;s name.</extracomment>
        <translation>නම</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Column heading: the month of the teacher&apos;s salary increment.</extracomment>
        <translation>මාසය</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column heading: the day of the month of the teacher&apos;s salary increment.</extracomment>
        <translation>දිනය</translation>
    </message>
    <message>
        <source>Salary Increment Date</source>
        <translation>වැටුප් වර්ධක දිනය</translation>
    </message>
    <message>
        <source>Teachers with a salary increment in the month</source>
        <translation>මාසය තුළ වැටුප් වර්ධකය ලැබෙන ගුරුවරු</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>වසන්න</translation>
    </message>
</context>
<context>
    <name>rb::LeavingPanel</name>
    <message>
        <source>Bio data</source>
        <translation>ජීව දත්ත</translation>
    </message>
    <message>
        <source>Transfer</source>
        <extracomment>Button: the teacher leaves this school for another</extracomment>
        <translation>ස්ථාන මාරුව</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>අවලංගු කරන්න</translation>
    </message>
    <message>
        <source>Good Bye</source>
        <extracomment>Button: moves the teacher to the register of transferred teachers</extracomment>
        <translation>සමුගැනීම</translation>
    </message>
    <message>
        <source>School Leave Date</source>
        <translation>පාසලෙන් ඉවත්වූ දිනය</translation>
    </message>
    <message>
        <source>School Leave Reason</source>
        <translation>පාසලෙන් ඉවත්වීමට හේතුව</translation>
    </message>
    <message>
        <source>New School </source>
        <translation>නව පාසල </translation>
    </message>
</context>
<context>
    <name>rb::LoginScreen</name>
    <message>
        <source>Specify option for enterring in Rollbook and enter password,Specify User name for Users.</source>
        <translation>Rollbook වෙත ඇතුළු වීමේ විකල්පය තෝරා මුරපදය ඇතුළත් කරන්න; පරිශීලකයින් සඳහා පරිශීලක නාමය ද ඇතුළත් කරන්න.</translation>
    </message>
    <message>
        <source>Enter as</source>
        <translation>ඇතුළු වන්නේ</translation>
    </message>
    <message>
        <source>Administrator</source>
        <extracomment>A role to log in as</extracomment>
        <translation>පරිපාලක</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>A role to log in as: an operator</extracomment>
        <translation>පරිශීලක</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>පරිශීලක නාමය:</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>පරිශීලක නාමය</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>මුරපදය:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>මුරපදය</translation>
    </message>
    <message>
        <source>Click to submit</source>
        <translation>ඉදිරිපත් කිරීමට ක්ලික් කරන්න</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>හරි</translation>
    </message>
    <message>
        <source>Cancel to Abort</source>
        <translation>අවලංගු කිරීමට ක්ලික් කරන්න</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>අවලංගු කරන්න</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>වැඩි විස්තර</translation>
    </message>
    <message>
        <source>More</source>
        <translation>වැඩියෙන්</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>අඩුවෙන්</translation>
    </message>
    <message>
        <source>School Name</source>
        <translation>පාසලේ නම</translation>
    </message>
    <message>
        <source>&amp;Select School Logo</source>
        <translation>ලාංඡනය තෝරන්න</translation>
    </message>
    <message>
        <source>C&amp;lear School Logo</source>
        <translation>ලාංඡනය මකන්න</translation>
    </message>
    <message>
        <source>Click to modify</source>
        <translation>වෙනස් කිරීමට ක්ලික් කරන්න</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>සංස්කරණය</translation>
    </message>
    <message>
        <source>Apply settings</source>
        <translation>සැකසුම් යොදන්න</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>යොදන්න</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>භාෂාව</translation>
    </message>
    <message>
        <source>Select Picture path</source>
        <translation>ඡායාරූප මාර්ගය තෝරන්න</translation>
    </message>
    <message>
        <source>Path Error</source>
        <translation>මාර්ග දෝෂය</translation>
    </message>
    <message>
        <source>Enter Correct School Name</source>
        <translation>පාසලේ නිවැරදි නම ඇතුළත් කරන්න</translation>
    </message>
    <message>
        <source>Record Added Successfusly!</source>
        <translation>පාසලේ තොරතුරු සාර්ථකව එක් කරන ලදී!</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>තොරතුරු එක් කිරීම</translation>
    </message>
    <message>
        <source>Please Change, Correct School Name and Address</source>
        <translation>කරුණාකර පාසලේ නම සහ ලිපිනය වෙනස් කර නිවැරදි කරන්න</translation>
    </message>
    <message>
        <source>Invalid School Name</source>
        <translation>වලංගු නොවන පාසල් නාමය</translation>
    </message>
    <message>
        <source>Invalid enter Catagory.</source>
        <translation>ඇතුළු වීමේ කාණ්ඩය වලංගු නොවේ.</translation>
    </message>
    <message>
        <source>Invalid catagory</source>
        <translation>වලංගු නොවන කාණ්ඩය</translation>
    </message>
    <message>
        <source>Please enter password.</source>
        <translation>කරුණාකර මුරපදය ඇතුළත් කරන්න.</translation>
    </message>
    <message>
        <source>Password missing</source>
        <translation>මුරපදය නැත</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>මුරපදය වලංගු නොවේ.</translation>
    </message>
    <message>
        <source>Acess Denied</source>
        <translation>ප්‍රවේශය ප්‍රතික්ෂේප විය</translation>
    </message>
    <message>
        <source>Please enter User name.</source>
        <translation>කරුණාකර පරිශීලක නාමය ඇතුළත් කරන්න.</translation>
    </message>
    <message>
        <source>Username missing</source>
        <translation>පරිශීලක නාමය නැත</translation>
    </message>
    <message>
        <source>Invalid password or Id.</source>
        <translation>මුරපදය හෝ පරිශීලක නාමය වලංගු නොවේ.</translation>
    </message>
</context>
<context>
    <name>rb::MainWindow</name>
    <message>
        <source>Select Picture path</source>
        <translation>ඡායාරූප මාර්ගය තෝරන්න</translation>
    </message>
    <message>
        <source>Path Error</source>
        <translation>මාර්ග දෝෂය</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>දින දර්ශනය</translation>
    </message>
    <message>
        <source>See More details for Login window</source>
        <translation>ඇතුළු වීමේ කවුළුව පිළිබඳ වැඩි විස්තර බලන්න</translation>
    </message>
    <message>
        <source>Are You Sure you want to logoff ?</source>
        <translation>ඔබට ඉවත් වීමට අවශ්‍ය බව විශ්වාසද?</translation>
    </message>
    <message>
        <source>Quillmark</source>
        <extracomment>The title of the log-off question</extracomment>
        <translation>Quillmark</translation>
    </message>
    <message>
        <source>Do you really want to Quit this Software?</source>
        <translation>ඔබට ඇත්තෙන්ම මෙම වැඩසටහනෙන් පිටවීමට අවශ්‍යද?</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>පිටවීම</translation>
    </message>
</context>
<context>
    <name>rb::NewFolderBox</name>
    <message>
        <source>New Folder</source>
        <translation>නව ෆෝල්ඩරය</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>නම</translation>
    </message>
    <message>
        <source>Name of the new folder</source>
        <translation>නව ෆෝල්ඩරයේ නම</translation>
    </message>
    <message>
        <source>C&amp;reate</source>
        <translation>සාදන්න</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>අවලංගු කරන්න</translation>
    </message>
    <message>
        <source>Type a name for the new folder. A folder name cannot contain &quot;/&quot; and cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>නව ෆෝල්ඩරය සඳහා නමක් ඇතුළත් කරන්න. ෆෝල්ඩර නාමයක &quot;/&quot; තිබිය නොහැකි අතර එය &quot;.&quot; හෝ &quot;..&quot; විය නොහැක.</translation>
    </message>
    <message>
        <source>A file with the name you specified already exists.</source>
        <translation>ඔබ සඳහන් කළ නම සහිත ගොනුවක් දැනටමත් පවතී.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>දෝෂය</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made: %2</source>
        <translation>&quot;%1&quot; ෆෝල්ඩරය සෑදිය නොහැකි විය: %2</translation>
    </message>
</context>
<context>
    <name>rb::OperatorScreen</name>
    <message>
        <source>Data missing</source>
        <translation>දත්ත අසම්පූර්ණයි</translation>
    </message>
    <message>
        <source>Administrator can add new Operator or edit existence Operator profiles.</source>
        <translation>පරිපාලකට නව ක්‍රියාකරුවන් එක් කිරීමට හෝ පවතින ක්‍රියාකරු පැතිකඩ සංස්කරණය කිරීමට හැකිය.</translation>
    </message>
    <message>
        <source>Login info.</source>
        <translation>ඇතුළු වීමේ තොරතුරු</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>පරිශීලක නාමය</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>මුරපදය</translation>
    </message>
    <message>
        <source>Password confirm</source>
        <translation>මුරපදය තහවුරු කිරීම</translation>
    </message>
    <message>
        <source>Personal info</source>
        <translation>පුද්ගලික තොරතුරු</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>මුල් නම</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>වාසගම</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>විද්‍යුත් තැපැල් ලිපිනය</translation>
    </message>
    <message>
        <source>Phone no.</source>
        <translation>දුරකථන අංකය</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>ස්ත්‍රී/පුරුෂ භාවය</translation>
    </message>
    <message>
        <source>Special note</source>
        <translation>විශේෂ සටහන</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ලිපිනය</translation>
    </message>
    <message>
        <source>This is first Record.</source>
        <translation>මෙය පළමු ක්‍රියාකරුයි.</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>පළමු ක්‍රියාකරු</translation>
    </message>
    <message>
        <source>Please enter Operator ID.</source>
        <translation>කරුණාකර පරිශීලක නාමය ඇතුළත් කරන්න.</translation>
    </message>
    <message>
        <source>Please enter Password.</source>
        <translation>කරුණාකර මුරපදය ඇතුළත් කරන්න.</translation>
    </message>
    <message>
        <source>Please enter Password as Varifier so that wrong password can be detected.</source>
        <translation>වැරදි මුරපදයක් හඳුනා ගැනීම සඳහා කරුණාකර මුරපදය නැවත ඇතුළත් කරන්න.</translation>
    </message>
    <message>
        <source>Please enter Operator first name.</source>
        <translation>කරුණාකර ක්‍රියාකරුගේ මුල් නම ඇතුළත් කරන්න.</translation>
    </message>
    <message>
        <source>Please enter Operator second name.</source>
        <translation>කරුණාකර ක්‍රියාකරුගේ වාසගම ඇතුළත් කරන්න.</translation>
    </message>
    <message>
        <source>Please select the sex.</source>
        <translation>කරුණාකර ස්ත්‍රී/පුරුෂ භාවය තෝරන්න.</translation>
    </message>
    <message>
        <source>Invalid arguments</source>
        <translation>වැරදි දත්ත</translation>
    </message>
    <message>
        <source>Please enter Operator contact address.</source>
        <translation>කරුණාකර ක්‍රියාකරුගේ ලිපිනය ඇතුළත් කරන්න.</translation>
    </message>
    <message>
        <source>May be typing mistake,Please re-enter the password.</source>
        <translation>ටයිප් කිරීමේ වරදක් විය හැක; කරුණාකර මුරපදය නැවත ඇතුළත් කරන්න.</translation>
    </message>
    <message>
        <source>Invalid password</source>
        <translation>වලංගු නොවන මුරපදය</translation>
    </message>
    <message>
        <source>An operator with this ID already exists. Please enter another Operator ID.</source>
        <translation>මෙම පරිශීලක නාමය සහිත ක්‍රියාකරුවෙකු දැනටමත් සිටී. කරුණාකර වෙනත් පරිශීලක නාමයක් ඇතුළත් කරන්න.</translation>
    </message>
    <message>
        <source>Record saved successfully.</source>
        <translation>ක්‍රියාකරුගේ තොරතුරු සාර්ථකව සුරකින ලදී.</translation>
    </message>
    <message>
        <source>Execution of command will delete current Datarecord,Are you sure you wan&apos;t to delete Datarecord ?</source>
        <translation>මෙම විධානයෙන් වත්මන් ක්‍රියාකරුගේ තොරතුරු මකා දැමේ. ඒවා මකා දැමීමට ඔබට විශ්වාසද?</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>මකා දැමීම තහවුරු කරන්න</translation>
    </message>
    <message>
        <source>Record deleted Successfully.</source>
        <translation>ක්‍රියාකරුගේ තොරතුරු සාර්ථකව මකා දමන ලදී.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>මකන්න</translation>
    </message>
    <message>
        <source>The previous record was last record,Now no record left.</source>
        <translation>මකා දැමූයේ අවසාන ක්‍රියාකරුයි; දැන් ක්‍රියාකරුවන් කිසිවෙකු ඉතිරි නැත.</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>අවසාන ක්‍රියාකරු</translation>
    </message>
</context>
<context>
    <name>rb::RecordNavigator</name>
    <message>
        <source>Move First</source>
        <translation>පළමුවැන්නට</translation>
    </message>
    <message>
        <source>Move Previous</source>
        <translation>පෙර එකට</translation>
    </message>
    <message>
        <source>Move Next</source>
        <translation>ඊළඟ එකට</translation>
    </message>
    <message>
        <source>Move Last</source>
        <translation>අවසාන එකට</translation>
    </message>
    <message>
        <source>of</source>
        <extracomment>Between two numbers: record 3 of 10</extracomment>
        <translation>/</translation>
    </message>
</context>
<context>
    <name>rb::RecordScreen</name>
    <message>
        <source>Please Check NIC No</source>
        <translation>කරුණාකර ජාතික හැඳුනුම්පත් අංකය පරීක්ෂා කරන්න</translation>
    </message>
    <message>
        <source>Please Check Phone No</source>
        <translation>කරුණාකර දුරකථන අංකය පරීක්ෂා කරන්න</translation>
    </message>
    <message>
        <source>Please Check Mobile No</source>
        <translation>කරුණාකර ජංගම දුරකථන අංකය පරීක්ෂා කරන්න</translation>
    </message>
    <message>
        <source>Please Use Numbers Only</source>
        <translation>කරුණාකර ඉලක්කම් පමණක් භාවිත කරන්න</translation>
    </message>
    <message>
        <source>The Duradev No shown is not that of a stored teacher. Save or cancel the changes first.</source>
        <translation>පෙන්වන ගුරු අංකය සුරකින ලද ගුරුවරයෙකුගේ නොවේ. පළමුව වෙනස්කම් සුරකින්න හෝ අවලංගු කරන්න.</translation>
    </message>
    <message>
        <source>The previous record was last record,Now no record left.</source>
        <translation>ඉවත් කළේ ලේඛනයේ අවසාන ගුරුවරයායි; දැන් ලේඛනයේ ගුරුවරුන් කිසිවෙකු ඉතිරි නැත.</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>අවසාන ගුරුවරයා</translation>
    </message>
    <message>
        <source>Enter &apos;Reason&apos;</source>
        <translation>&apos;හේතුව&apos; ඇතුළත් කරන්න</translation>
    </message>
    <message>
        <source>Duradev No %1 is already in the register of transferred teachers. Nothing has been moved.</source>
        <translation>ගුරු අංකය %1 දැනටමත් ස්ථාන මාරු වූ ගුරුවරුන්ගේ ලේඛනයේ ඇත. කිසිවක් මාරු කර නැත.</translation>
    </message>
    <message>
        <source>Leave</source>
        <extracomment>Message title: the teacher leaves the school</extracomment>
        <translation>ඉවත්වීම</translation>
    </message>
    <message>
        <source>Record has been suceefully saved.</source>
        <translation>ගුරු තොරතුරු සාර්ථකව සුරකින ලදී.</translation>
    </message>
    <message>
        <source>Saving Record</source>
        <translation>තොරතුරු සුරැකීම</translation>
    </message>
    <message>
        <source>Are you sure you wan&apos;t to Leave Data record ?</source>
        <translation>මෙම ගුරුවරයාගේ ඉවත්වීම සනිටුහන් කිරීමට ඔබට විශ්වාසද?</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>මකා දැමීම තහවුරු කරන්න</translation>
    </message>
    <message>
        <source>Duradev Record Leave sucessfully.</source>
        <translation>ගුරුවරයාගේ ඉවත්වීම සාර්ථකව සනිටුහන් කරන ලදී.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>මකන්න</translation>
    </message>
    <message>
        <source>Nothing has been deleted</source>
        <translation>කිසිවක් මකා දමා නැත</translation>
    </message>
    <message>
        <source>Are you sure you wan&apos;t to Transfer to school?</source>
        <translation>මෙම ගුරුවරයා නැවත පාසලට මාරු කිරීමට ඔබට විශ්වාසද?</translation>
    </message>
    <message>
        <source>Duradev No %1 is already in the register of serving teachers. The teacher stays in this register.</source>
        <translation>ගුරු අංකය %1 දැනටමත් සේවයේ නියුතු ගුරුවරුන්ගේ ලේඛනයේ ඇත. ගුරුවරයා මෙම ලේඛනයේම රැඳේ.</translation>
    </message>
    <message>
        <source>To School</source>
        <extracomment>Message title: the teacher returns to this school</extracomment>
        <translation>පාසලට නැවත පැමිණීම</translation>
    </message>
    <message>
        <source>Record has been suceefully Transfer.</source>
        <translation>ගුරු තොරතුරු සාර්ථකව මාරු කරන ලදී.</translation>
    </message>
    <message>
        <source>Nothing has been moved</source>
        <translation>කිසිවක් මාරු කර නැත</translation>
    </message>
    <message>
        <source>Edit picture path</source>
        <translation>ඡායාරූප මාර්ගය සංස්කරණය</translation>
    </message>
    <message>
        <source>Path Error</source>
        <translation>මාර්ග දෝෂය</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be shown as a picture.</source>
        <translation>&quot;%1&quot; ගොනුව ඡායාරූපයක් ලෙස පෙන්විය නොහැක.</translation>
    </message>
    <message>
        <source>Do you really want to cancel this update?</source>
        <translation>මෙම යාවත්කාලීන කිරීම අවලංගු කිරීමට ඔබට ඇත්තෙන්ම අවශ්‍යද?</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>අවලංගු කරන්න</translation>
    </message>
    <message>
        <source>Members Details</source>
        <translation>ගුරු විස්තර</translation>
    </message>
    <message>
        <source>Detail view</source>
        <translation>විස්තරාත්මක දසුන</translation>
    </message>
    <message>
        <source>Individual view</source>
        <translation>තනි දසුන</translation>
    </message>
    <message>
        <source>Change history</source>
        <translation>වෙනස්කම් ඉතිහාසය</translation>
    </message>
    <message>
        <source>Duradev&apos;s Name</source>
        <extracomment>&quot;Duradev&quot; is this program&apos;s word for a teacher on the staff register</extracomment>
        <translation>ගුරුවරයාගේ නම</translation>
    </message>
    <message>
        <source>Admission  No</source>
        <extracomment>The teacher&apos;s number in the register</extracomment>
        <translation>ගුරු අංකය</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>ඡායාරූප ගොනුව</translation>
    </message>
    <message>
        <source>Picture Size 160 X 160</source>
        <translation>ඡායාරූපයේ ප්‍රමාණය 160 X 160</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>පිරික්සන්න</translation>
    </message>
    <message>
        <source>Picture Delete</source>
        <translation>ඡායාරූපය මකන්න</translation>
    </message>
    <message>
        <source>Sea&amp;rch</source>
        <translation>සොයන්න</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>සොයන්න</translation>
    </message>
    <message>
        <source>View results for Duradev Details</source>
        <extracomment>&quot;Duradev&quot; is this program&apos;s word for a teacher on the staff register</extracomment>
        <translation>ගුරු විස්තර සෙවීමේ ප්‍රතිඵල බලන්න</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>සෙවුම් ප්‍රතිඵල</translation>
    </message>
    <message>
        <source>Record(s)</source>
        <translation>ගුරුවරු</translation>
    </message>
    <message>
        <source>The Duradev No must be a whole number from %1 to %2.</source>
        <extracomment>&quot;Duradev No&quot;: the teacher&apos;s number (&quot;Duradev&quot; is this program&apos;s word for a teacher on the staff register)</extracomment>
        <translation>ගුරු අංකය %1 සිට %2 දක්වා පූර්ණ සංඛ්‍යාවක් විය යුතුය.</translation>
    </message>
    <message>
        <source>Member No already exist,please enter anothe No.</source>
        <translation>ගුරු අංකය දැනටමත් පවතී. කරුණාකර වෙනත් අංකයක් ඇතුළත් කරන්න.</translation>
    </message>
    <message>
        <source>School ID exist</source>
        <translation>ගුරු අංකය දැනටමත් පවතී</translation>
    </message>
    <message>
        <source>Are you sure you wan&apos;t to delete Datarecord ?</source>
        <translation>මෙම ගුරුවරයාගේ තොරතුරු මකා දැමීමට ඔබට විශ්වාසද?</translation>
    </message>
    <message>
        <source>Record deleted sucessfully.</source>
        <translation>ගුරු තොරතුරු සාර්ථකව මකා දමන ලදී.</translation>
    </message>
    <message>
        <source>This teacher was changed by someone else after you opened it.</source>
        <translation>ඔබ විවෘත කළ පසු මෙම ගුරුවරයාගේ තොරතුරු වෙනත් අයෙකු විසින් වෙනස් කර ඇත.</translation>
    </message>
    <message>
        <source>This teacher is no longer in the register: someone else deleted the teacher or changed the Duradev No after you opened it.</source>
        <translation>මෙම ගුරුවරයා තවදුරටත් ලේඛනයේ නැත: ඔබ විවෘත කළ පසු වෙනත් අයෙකු ගුරුවරයා මකා දමා හෝ ගුරු අංකය වෙනස් කර ඇත.</translation>
    </message>
    <message>
        <source>%1 %2; the stored values are shown now.</source>
        <extracomment>%1: that the teacher was changed elsewhere; %2: what was not done, as in &quot;Nothing has been deleted&quot;</extracomment>
        <translation>%1 %2; සුරකින ලද අගයන් දැන් පෙන්වයි.</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>%1: that the teacher is no longer in the register; %2: what was not done, as in &quot;Nothing has been deleted&quot;</extracomment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 Press OK to see the stored values (your changes are kept on screen until you do), or Cancel to keep editing.</source>
        <extracomment>%1: that the teacher was changed elsewhere</extracomment>
        <translation>%1 සුරකින ලද අගයන් බැලීමට &quot;හරි&quot; ඔබන්න (එතෙක් ඔබේ වෙනස්කම් තිරයේ රැඳේ), නැතහොත් දිගටම සංස්කරණය කිරීමට &quot;අවලංගු කරන්න&quot; ඔබන්න.</translation>
    </message>
    <message>
        <source>%1 Nothing has been saved.</source>
        <extracomment>%1: that the teacher is no longer in the register</extracomment>
        <translation>%1 කිසිවක් සුරැකී නැත.</translation>
    </message>
    <message>
        <source>E&amp;xport to spreadsheet (CSV)...</source>
        <translation>පැතුරුම්පතට නිර්යාත කරන්න (CSV)...</translation>
    </message>
    <message>
        <source>Write the rows of the grid to a spreadsheet file</source>
        <translation>වගුවේ පේළි පැතුරුම්පත් ගොනුවකට ලියන්න</translation>
    </message>
    <message>
        <source>I&amp;mport teachers from spreadsheet...</source>
        <translation>පැතුරුම්පතකින් ගුරුවරු ආයාත කරන්න...</translation>
    </message>
    <message>
        <source>Add teachers and their photographs from a spreadsheet file</source>
        <translation>පැතුරුම්පත් ගොනුවකින් ගුරුවරු සහ ඔවුන්ගේ ඡායාරූප එක් කරන්න</translation>
    </message>
    <message>
        <source>Export to spreadsheet</source>
        <translation>පැතුරුම්පතට නිර්යාත කරන්න</translation>
    </message>
    <message>
        <source>%1 teacher was written to %2.</source>
        <translation>ගුරුවරුන් %1 දෙනෙකු %2 වෙත ලියන ලදී.</translation>
    </message>
    <message>
        <source>%1 teachers were written to %2.</source>
        <translation>ගුරුවරුන් %1 දෙනෙකු %2 වෙත ලියන ලදී.</translation>
    </message>
</context>
<context>
    <name>rb::ReportPreview</name>
    <message>
        <source>This report is wider than the paper allows: it is shown and printed at %1% of its size.</source>
        <translation>මෙම වාර්තාව කඩදාසියට වඩා පළල් ය: එය එහි ප්‍රමාණයෙන් %1% ලෙස පෙන්වා මුද්‍රණය කෙරේ.</translation>
    </message>
    <message>
        <source>The fonts this report is laid out in are not installed: texts may not fit their columns. Install %1 to print it as designed.</source>
        <translation>මෙම වාර්තාව සැලසුම් කළ අකුරු වර්ග ස්ථාපනය කර නැත: පෙළ තීරුවලට නොගැළපෙන්නට ඉඩ ඇත. සැලසුම් කළ පරිදි මුද්‍රණය කිරීමට %1 ස්ථාපනය කරන්න.</translation>
    </message>
    <message>
        <source>%1, preview</source>
        <translation>%1, පෙරදසුන</translation>
    </message>
    <message>
        <source>Preview commands</source>
        <translation>පෙරදසුන් විධාන</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>මුද්‍රණය කරන්න...</translation>
    </message>
    <message>
        <source>&amp;Export to PDF...</source>
        <translation>PDF ලෙස නිර්යාත කරන්න...</translation>
    </message>
    <message>
        <source>Export to &amp;spreadsheet (CSV)...</source>
        <translation>පැතුරුම්පතට නිර්යාත කරන්න (CSV)...</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>පළලට ගළපන්න</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A zoom: the size of the pages in per cent</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>විශාලනය</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>පිටු 1</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>පිටු %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>වසන්න</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A command and its shortcut</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Report pages</source>
        <translation>වාර්තාවේ පිටු</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF ලෙස නිර්යාත කරන්න</translation>
    </message>
    <message>
        <source>Exporting to PDF</source>
        <translation>PDF ලෙස නිර්යාත කරමින්</translation>
    </message>
    <message>
        <source>pages</source>
        <extracomment>The steps of the work: &quot;3 of 10 pages&quot;</extracomment>
        <translation>පිටු</translation>
    </message>
    <message>
        <source>The export was cancelled: no file has been written.</source>
        <translation>නිර්යාත කිරීම අවලංගු කරන ලදී: කිසිදු ගොනුවක් ලියා නැත.</translation>
    </message>
    <message>
        <source>Export to spreadsheet</source>
        <translation>පැතුරුම්පතට නිර්යාත කරන්න</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>%1 මුද්‍රණය කරන්න</translation>
    </message>
    <message>
        <source>Print it anyway?</source>
        <translation>කෙසේ වුවද මුද්‍රණය කරන්නද?</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>මුද්‍රණය කරමින්</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>වාර්තාව මුද්‍රණය කළ නොහැකි විය.</translation>
    </message>
</context>
<context>
    <name>rb::ReportSelectionScreen</name>
    <message>
        <source>January</source>
        <translation>ජනවාරි</translation>
    </message>
    <message>
        <source>February</source>
        <translation>පෙබරවාරි</translation>
    </message>
    <message>
        <source>March</source>
        <translation>මාර්තු</translation>
    </message>
    <message>
        <source>April</source>
        <translation>අප්‍රේල්</translation>
    </message>
    <message>
        <source>May</source>
        <extracomment>The month.</extracomment>
        <translation>මැයි</translation>
    </message>
    <message>
        <source>June</source>
        <translation>ජූනි</translation>
    </message>
    <message>
        <source>July</source>
        <translation>ජූලි</translation>
    </message>
    <message>
        <source>August</source>
        <translation>අගෝස්තු</translation>
    </message>
    <message>
        <source>September</source>
        <translation>සැප්තැම්බර්</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ඔක්තෝබර්</translation>
    </message>
    <message>
        <source>November</source>
        <translation>නොවැම්බර්</translation>
    </message>
    <message>
        <source>December</source>
        <translation>දෙසැම්බර්</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Shown in the month list before a month is chosen.</extracomment>
        <translation>මාසය</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>මුද්‍රණය කරන්න</translation>
    </message>
    <message>
        <source>Details Option</source>
        <translation>විස්තර විකල්පය</translation>
    </message>
    <message>
        <source>Minimum 3 Characters</source>
        <translation>අවම අකුරු 3ක්</translation>
    </message>
    <message>
        <source>Subject name</source>
        <translation>විෂයයේ නම</translation>
    </message>
    <message>
        <source>(Subject Name)</source>
        <translation>(විෂයයේ නම)</translation>
    </message>
    <message>
        <source>Print details list</source>
        <extracomment>What a screen reader calls the print button of the details options.</extracomment>
        <translation>විස්තර ලැයිස්තුව මුද්‍රණය කරන්න</translation>
    </message>
    <message>
        <source>Field Select</source>
        <translation>ක්ෂේත්‍ර තේරීම</translation>
    </message>
    <message>
        <source>Whole Selection</source>
        <extracomment>An option: the list of every teacher with the three fields chosen below.</extracomment>
        <translation>සම්පූර්ණ තේරීම</translation>
    </message>
    <message>
        <source>Individual Selection</source>
        <extracomment>An option: the list of every teacher (or of one sex) with the one field chosen first below.</extracomment>
        <translation>තනි තේරීම</translation>
    </message>
    <message>
        <source>Signature Sheet</source>
        <extracomment>An option: the ruled sheet on which every teacher signs.</extracomment>
        <translation>අත්සන් පත්‍රය</translation>
    </message>
    <message>
        <source>Duradev List</source>
        <extracomment>An option: the ruled list of every teacher. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member of the register.</extracomment>
        <translation>ගුරු ලැයිස්තුව</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>ක්ෂේත්‍ර</translation>
    </message>
    <message>
        <source>Duradevl Number</source>
        <extracomment>A field every field list prints: the teacher&apos;s number. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member of the register.</extracomment>
        <translation>ගුරු අංකය</translation>
    </message>
    <message>
        <source>Duradev Name</source>
        <extracomment>A field every field list prints: the teacher&apos;s name.</extracomment>
        <translation>ගුරුවරයාගේ නම</translation>
    </message>
    <message>
        <source>Field %1</source>
        <extracomment>What a screen reader calls the first, second and third field list; %1 is its number.</extracomment>
        <translation>ක්ෂේත්‍රය %1</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>පුරුෂ</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>ස්ත්‍රී</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>An option: teachers of both sexes.</extracomment>
        <translation>සියල්ල</translation>
    </message>
    <message>
        <source>Print field list</source>
        <extracomment>What a screen reader calls the print buttons of the field options.</extracomment>
        <translation>ක්ෂේත්‍ර ලැයිස්තුව මුද්‍රණය කරන්න</translation>
    </message>
    <message>
        <source>Experience </source>
        <extracomment>The title of the frame of experience lists and salary increments.</extracomment>
        <translation>පළපුරුද්ද </translation>
    </message>
    <message>
        <source>Salary Increment</source>
        <translation>වැටුප් වර්ධකය</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>මෙම මාසය</translation>
    </message>
    <message>
        <source>Select Month</source>
        <translation>මාසය තෝරන්න</translation>
    </message>
    <message>
        <source>&amp;Increment Date </source>
        <extracomment>A button: shows the teachers whose salary increment falls in the month chosen.</extracomment>
        <translation>වැටුප් වර්ධක දිනය </translation>
    </message>
    <message>
        <source>Experience from (years, at least)</source>
        <translation>පළපුරුද්ද සිට (අවුරුදු, අවම වශයෙන්)</translation>
    </message>
    <message>
        <source>Experience to (years, less than)</source>
        <translation>පළපුරුද්ද දක්වා (අවුරුදු, මෙයට අඩු)</translation>
    </message>
    <message>
        <source>Print experience list</source>
        <extracomment>What a screen reader calls the print button of the experience lists.</extracomment>
        <translation>පළපුරුදු ලැයිස්තුව මුද්‍රණය කරන්න</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>පිටවන්න</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The last item of the month list: no month, so the increment list shows nobody.</extracomment>
        <translation>කිසිවක් නැත</translation>
    </message>
    <message>
        <source>The list could not be read from the database.
%1</source>
        <extracomment>%1 is the database&apos;s own description of the failure.</extracomment>
        <translation>ලැයිස්තුව දත්ත ගබඩාවෙන් කියවිය නොහැකි විය.
%1</translation>
    </message>
    <message>
        <source>Please select Field</source>
        <translation>ක්ෂේත්‍රය තෝරන්න</translation>
    </message>
    <message>
        <source>Invalid Range</source>
        <translation>වලංගු නොවන පරාසය</translation>
    </message>
    <message>
        <source>Error Selection</source>
        <translation>තේරීමේ දෝෂය</translation>
    </message>
    <message>
        <source>Please select month</source>
        <translation>මාසය තෝරන්න</translation>
    </message>
    <message>
        <source>Month Error</source>
        <translation>මාස දෝෂය</translation>
    </message>
    <message>
        <source>The increment list could not be read from the database.
%1</source>
        <extracomment>%1 is the database&apos;s own description of the failure.</extracomment>
        <translation>වැටුප් වර්ධක ලැයිස්තුව දත්ත ගබඩාවෙන් කියවිය නොහැකි විය.
%1</translation>
    </message>
</context>
<context>
    <name>rb::ReturnPanel</name>
    <message>
        <source>To School</source>
        <extracomment>Button: the teacher returns to this school (back to the register of serving teachers)</extracomment>
        <translation>පාසලට</translation>
    </message>
    <message>
        <source>Pension</source>
        <translation>විශ්‍රාම වැටුප</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>වසන්න</translation>
    </message>
</context>
<context>
    <name>rb::SearchPanel</name>
    <message>
        <source>Search By</source>
        <translation>අනුව සොයන්න</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>අවලංගු කරන්න</translation>
    </message>
    <message>
        <source>%1 Record(s) found</source>
        <translation>ගුරුවරුන් %1 දෙනෙකු හමු විය</translation>
    </message>
</context>
<context>
    <name>rb::ServiceDatesPanel</name>
    <message>
        <source>Pension</source>
        <translation>විශ්‍රාම වැටුප</translation>
    </message>
    <message>
        <source>After 57</source>
        <translation>57 න් පසු</translation>
    </message>
    <message>
        <source>After 60</source>
        <translation>60 න් පසු</translation>
    </message>
    <message>
        <source>Pension Date</source>
        <translation>විශ්‍රාම යන දිනය</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>හරි</translation>
    </message>
</context>
<context>
    <name>rb::SettingsScreen</name>
    <message>
        <source>Field missing</source>
        <translation>ක්ෂේත්‍රය හිස්ව ඇත</translation>
    </message>
    <message>
        <source>Improper value</source>
        <translation>වැරදි අගයක්</translation>
    </message>
    <message>
        <source>in ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Who changed what: the history of changes</source>
        <translation>කවුරුන් කුමක් වෙනස් කළේද: වෙනස්කම් ඉතිහාසය</translation>
    </message>
    <message>
        <source>Histor&amp;y</source>
        <translation>ඉතිහාසය</translation>
    </message>
    <message>
        <source>To change Operators and  Administrators password related informations click &apos;Change&apos; and after compliting click &apos;Apply&apos; to apply settings.Click Default for default settings.</source>
        <translation>ක්‍රියාකරුවන්ගේ සහ පරිපාලකගේ මුරපද සම්බන්ධ තොරතුරු වෙනස් කිරීමට &apos;සංස්කරණය&apos; ක්ලික් කර, අවසන් වූ පසු සැකසුම් යෙදීමට &apos;යොදන්න&apos; ක්ලික් කරන්න. පෙරනිමි සැකසුම් සඳහා &apos;පෙරනිමි&apos; ක්ලික් කරන්න.</translation>
    </message>
    <message>
        <source>Password settings</source>
        <translation>මුරපද සැකසුම්</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>මුරපදය</translation>
    </message>
    <message>
        <source>Password confirm</source>
        <translation>මුරපදය තහවුරු කිරීම</translation>
    </message>
    <message>
        <source>Open form</source>
        <translation>පෝරමය විවෘත වන තැන</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>ඉහළ වම</translation>
    </message>
    <message>
        <source>Screen center</source>
        <translation>තිරයේ මැද</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>පෙරනිමි</translation>
    </message>
    <message>
        <source>Splash screen stay time</source>
        <translation>ආරම්භක තිරය පෙන්වන කාලය</translation>
    </message>
    <message>
        <source>Welcome screen stay time</source>
        <translation>පිළිගැනීමේ තිරය පෙන්වන කාලය</translation>
    </message>
    <message>
        <source>Show welcome screen at startup</source>
        <translation>ආරම්භයේදී පිළිගැනීමේ තිරය පෙන්වන්න</translation>
    </message>
    <message>
        <source>Set Default settings</source>
        <translation>පෙරනිමි සැකසුම් යොදන්න</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>පෙරනිමි</translation>
    </message>
    <message>
        <source>Click to modify</source>
        <translation>වෙනස් කිරීමට ක්ලික් කරන්න</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>සංස්කරණය</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>හරි</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>හරි</translation>
    </message>
    <message>
        <source>Apply settings</source>
        <translation>සැකසුම් යොදන්න</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>යොදන්න</translation>
    </message>
    <message>
        <source>Please enter splashscreen stay time in ms.</source>
        <translation>ආරම්භක තිරය පෙන්වන කාලය මිලි තත්පරවලින් ඇතුළත් කරන්න.</translation>
    </message>
    <message>
        <source>Please enter Welcome screen stay time in ms.</source>
        <translation>පිළිගැනීමේ තිරය පෙන්වන කාලය මිලි තත්පරවලින් ඇතුළත් කරන්න.</translation>
    </message>
    <message>
        <source>Please enter Password.</source>
        <translation>මුරපදය ඇතුළත් කරන්න.</translation>
    </message>
    <message>
        <source>Please enter Passwordconfirm.</source>
        <translation>තහවුරු කිරීමට මුරපදය නැවත ඇතුළත් කරන්න.</translation>
    </message>
    <message>
        <source>Splash screen stay time mustbe Numeric.</source>
        <translation>ආරම්භක තිරය පෙන්වන කාලය සංඛ්‍යාවක් විය යුතුය.</translation>
    </message>
    <message>
        <source>Welcome screen stay time mustbe Numeric.</source>
        <translation>පිළිගැනීමේ තිරය පෙන්වන කාලය සංඛ්‍යාවක් විය යුතුය.</translation>
    </message>
    <message>
        <source>May be typing mistake,plese verify the password.</source>
        <translation>ටයිප් කිරීමේ වරදක් විය හැක; මුරපදය නැවත පරීක්ෂා කරන්න.</translation>
    </message>
    <message>
        <source>Invalid password</source>
        <translation>වලංගු නොවන මුරපදය</translation>
    </message>
    <message>
        <source>Splash screen stay time must be from 0 to %1 ms.</source>
        <translation>ආරම්භක තිරය පෙන්වන කාලය මිලි තත්පර 0 සිට %1 දක්වා විය යුතුය.</translation>
    </message>
    <message>
        <source>Welcome screen stay time must be from 0 to %1 ms.</source>
        <translation>පිළිගැනීමේ තිරය පෙන්වන කාලය මිලි තත්පර 0 සිට %1 දක්වා විය යුතුය.</translation>
    </message>
    <message>
        <source>Changes are Applied.</source>
        <translation>වෙනස්කම් යොදන ලදී.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>සුරකින්න</translation>
    </message>
    <message>
        <source>Default Changes are Applied.</source>
        <translation>පෙරනිමි සැකසුම් යොදන ලදී.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>අවලංගු කරන්න</translation>
    </message>
</context>
<context>
    <name>rb::SetupSecretsDialog</name>
    <message>
        <source>Copy</source>
        <translation>පිටපත් කරන්න</translation>
    </message>
    <message>
        <source>%1: the new database&apos;s secrets</source>
        <translation>%1: නව දත්ත ගබඩාවේ රහස් තොරතුරු</translation>
    </message>
    <message>
        <source>The database was created in &quot;%1&quot;.

Its administrator password and database key are shown now, and never again. Write them down and keep them with the school&apos;s records: log in as Administrator with the password, and every backup of the database can only be opened with the key.</source>
        <translation>දත්ත ගබඩාව &quot;%1&quot; හි සාදන ලදී.

එහි පරිපාලක මුරපදය සහ දත්ත ගබඩා යතුර දැන් පෙන්වන අතර නැවත කිසිදා නොපෙන්වයි. ඒවා ලියාගෙන පාසලේ ලිපිගොනු සමඟ තබා ගන්න: මුරපදයෙන් පරිපාලක ලෙස ඇතුළු වන්න; දත්ත ගබඩාවේ සෑම උපස්ථ පිටපතක්ම විවෘත කළ හැක්කේ යතුරෙන් පමණි.</translation>
    </message>
    <message>
        <source>Administrator password:</source>
        <translation>පරිපාලක මුරපදය:</translation>
    </message>
    <message>
        <source>Database key:</source>
        <translation>දත්ත ගබඩා යතුර:</translation>
    </message>
    <message>
        <source>I have written down the administrator password and the database key</source>
        <translation>මම පරිපාලක මුරපදය සහ දත්ත ගබඩා යතුර ලියා ගත්තෙමි</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ඉදිරියට</translation>
    </message>
</context>
<context>
    <name>rb::SplashScreen</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>අනුවාදය %1.%2.%3</translation>
    </message>
    <message>
        <source>Staff records for schools</source>
        <translation>පාසල් කාර්ය මණ්ඩල තොරතුරු</translation>
    </message>
</context>
<context>
    <name>rb::TeacherForm</name>
    <message>
        <source>Duradev No</source>
        <extracomment>The teacher&apos;s number. &quot;Duradev&quot; is this program&apos;s word for a teacher on the staff register</extracomment>
        <translation>ගුරු අංකය</translation>
    </message>
    <message>
        <source>Salary Sheet No</source>
        <translation>වැටුප් ලේඛන අංකය</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Form of address (Rev., Mr., Mrs., Miss.)</extracomment>
        <translation>ගෞරව නාමය</translation>
    </message>
    <message>
        <source>Denoted by  Initials</source>
        <extracomment>The names that the initials of &quot;Name with Initials&quot; stand for</extracomment>
        <translation>මුලකුරුවලින් දැක්වෙන නම්</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ලිපිනය</translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation>ලිපිනයේ 2 වන පේළිය</translation>
    </message>
    <message>
        <source>Address line 3</source>
        <translation>ලිපිනයේ 3 වන පේළිය</translation>
    </message>
    <message>
        <source>Family Members</source>
        <translation>පවුලේ සාමාජිකයන්</translation>
    </message>
    <message>
        <source>Wife/Husband Name</source>
        <translation>භාර්යාවගේ/ස්වාමිපුරුෂයාගේ නම</translation>
    </message>
    <message>
        <source>Occupation</source>
        <extracomment>The occupation of the wife or husband</extracomment>
        <translation>රැකියාව</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Caption above the children&apos;s names</extracomment>
        <translation>නම</translation>
    </message>
    <message>
        <source>Grade/Occupation</source>
        <extracomment>Caption above the children&apos;s school grades or occupations</extracomment>
        <translation>ශ්‍රේණිය/රැකියාව</translation>
    </message>
    <message>
        <source>Appointed Sub:</source>
        <extracomment>The subject the teacher was appointed to teach</extracomment>
        <translation>පත්වීම් විෂය:</translation>
    </message>
    <message>
        <source>Present Sub:</source>
        <extracomment>The subject the teacher teaches now</extracomment>
        <translation>වත්මන් විෂය:</translation>
    </message>
    <message>
        <source>Common Name</source>
        <extracomment>The name the teacher is commonly known by</extracomment>
        <translation>ව්‍යවහාර නාමය</translation>
    </message>
    <message>
        <source>Child %1 name</source>
        <translation>%1 වන දරුවාගේ නම</translation>
    </message>
    <message>
        <source>Child %1 grade or occupation</source>
        <translation>%1 වන දරුවාගේ ශ්‍රේණිය හෝ රැකියාව</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>ශ්‍රේණිය</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>ස්ත්‍රී/පුරුෂ භාවය</translation>
    </message>
    <message>
        <source>NIC</source>
        <extracomment>National Identity Card number</extracomment>
        <translation>ජා.හැ.අ.</translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation>ජාතිය</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>දුරකථනය</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>ජංගම දුරකථනය</translation>
    </message>
    <message>
        <source>Ed Qua</source>
        <extracomment>Educational qualification, abbreviated</extracomment>
        <translation>අධ්‍යා. සුදු.</translation>
    </message>
    <message>
        <source>Pro Qua</source>
        <extracomment>Professional qualification, abbreviated</extracomment>
        <translation>වෘත්තීය සුදු.</translation>
    </message>
    <message>
        <source>Civil Status</source>
        <translation>සිවිල් තත්ත්වය</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>ආගම</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>උපන් දිනය</translation>
    </message>
    <message>
        <source>mm/dd/yyyy</source>
        <extracomment>Hint beside the birth date box: month, day, year</extracomment>
        <translation>mm/dd/yyyy</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>විද්‍යුත් තැපෑල</translation>
    </message>
    <message>
        <source>House</source>
        <translation>නිවාසය</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>The frame of the teacher&apos;s service dates</extracomment>
        <translation>සේවා ඉතිහාසය</translation>
    </message>
    <message>
        <source>First Appo:  Date</source>
        <extracomment>Date of the first appointment as a teacher</extracomment>
        <translation>පළමු පත්වීමේ දිනය</translation>
    </message>
    <message>
        <source>This School Appo: Date</source>
        <extracomment>Date of the appointment to this school</extracomment>
        <translation>මෙම පාසලට පත්වූ දිනය</translation>
    </message>
    <message>
        <source>Previous School</source>
        <translation>පෙර පාසල</translation>
    </message>
    <message>
        <source>Salary Incre: Date</source>
        <extracomment>Date of the salary increment</extracomment>
        <translation>වැටුප් වර්ධක දිනය</translation>
    </message>
    <message>
        <source>Transfer Date</source>
        <translation>ස්ථාන මාරු දිනය</translation>
    </message>
    <message>
        <source>Reason</source>
        <extracomment>Why the teacher left the school</extracomment>
        <translation>හේතුව</translation>
    </message>
    <message>
        <source>New School Name</source>
        <translation>නව පාසලේ නම</translation>
    </message>
</context>
<context>
    <name>rb::TeacherHistoryView</name>
    <message>
        <source>History of changes of the teacher shown</source>
        <translation>පෙන්වන ගුරුවරයාගේ වෙනස්කම් ඉතිහාසය</translation>
    </message>
    <message>
        <source>No stored teacher is shown.</source>
        <translation>ගබඩා කළ ගුරුවරයෙකු පෙන්වා නැත.</translation>
    </message>
    <message>
        <source>The history of Duradev No %1 could not be read: %2</source>
        <translation>ගුරු අංකය %1 හි ඉතිහාසය කියවිය නොහැකි විය: %2</translation>
    </message>
    <message>
        <source>History of changes of Duradev No %1: %2</source>
        <translation>ගුරු අංකය %1 හි වෙනස්කම් ඉතිහාසය: %2</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>සටහන් 1</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>සටහන් %1</translation>
    </message>
</context>
<context>
    <name>rb::WelcomeCard</name>
    <message>
        <source>User name</source>
        <translation>පරිශීලක නාමය</translation>
    </message>
    <message>
        <source>Login at :</source>
        <translation>ඇතුළු වූ වේලාව :</translation>
    </message>
    <message>
        <source>Today :</source>
        <translation>අද :</translation>
    </message>
    <message>
        <source>Login at:%1</source>
        <translation>ඇතුළු වූ වේලාව:%1</translation>
    </message>
    <message>
        <source>Today:%1</source>
        <translation>අද:%1</translation>
    </message>
</context>
</TS>
