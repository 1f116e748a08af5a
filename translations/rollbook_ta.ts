<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta_IN">
<context>
    <name>AppContext</name>
    <message>
        <source>Administrator Log On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Log On</source>
        <extracomment>An operator is logged on</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BioDataSheet</name>
    <message>
        <source>Name with Initials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Denoted by  Initials</source>
        <extracomment>A caption of the bio-data sheet: the names that the initials stand for.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salary Sheet No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permenent Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Civil Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIC Number</source>
        <extracomment>A caption of the bio-data sheet: national identity card number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Religion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone No 1</source>
        <extracomment>A caption of the bio-data sheet: the first (home) phone number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone No 11</source>
        <extracomment>A caption of the bio-data sheet: the second phone number (the mobile); &quot;11&quot; stands for &quot;II&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Appoinment Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointed Subjects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edu; Qualification</source>
        <extracomment>A caption of the bio-data sheet: educational qualification, abbreviated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prof; Qualification</source>
        <extracomment>A caption of the bio-data sheet: professional qualification, abbreviated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>School Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bio Data</source>
        <extracomment>The window title of the bio-data sheet&apos;s preview and the sheet&apos;s own title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bio-data sheet</source>
        <extracomment>What a screen reader calls the bio-data sheet (a teacher&apos;s details on one page), its print job and the file name proposed for it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Number</source>
        <extracomment>Page footer: followed by the page&apos;s number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>The database file &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No key is configured for the database file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new database needs a key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; cannot be created: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an empty file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database connection is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server reported a failure.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopySupport</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; holds a row in its table %2 that this program cannot keep: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>The file is not UTF-8 text. Save it from the spreadsheet as &quot;CSV UTF-8&quot; and choose it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A quote opened on line %1 of the file is never closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is larger than %2 MB, the most that is read as a spreadsheet. Split it into smaller files and import them one by one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The configuration file &quot;%1&quot; with the key of the database file &quot;%2&quot; is missing or cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No key for the database file &quot;%1&quot; is set in &quot;%2&quot; ([Database] Password=).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration file &quot;%1&quot; cannot be created: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration file &quot;%1&quot; cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration file &quot;%1&quot; names the database engine &quot;%2&quot;; this program knows only &quot;postgresql&quot; (or no Engine= for the file).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration file &quot;%1&quot; names a database server but no connection to it ([Database] Connection=).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabaseBackup</name>
    <message>
        <source>The copy could not be written in full: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder; the backup needs another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the database in use; the backup needs another name or folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy could not be written to the disk: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy could not be named &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabaseCheck</name>
    <message>
        <source>The file &quot;%1&quot; is damaged: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Rollbook database: it has no table %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Rollbook database: the columns of its table %2 are not those of this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has no settings row; the program cannot start with it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabaseSetup</name>
    <message>
        <source>&quot;%1&quot; already exists; setup never replaces a database or its configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database %1 already holds tables; setup uses only an empty database, and never changes one in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DbError</name>
    <message>
        <source>The database was replaced by a restore of a backup after this program opened it, so nothing could be saved. What you typed is still on the screen. Close the program and start it again to work with the restored database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The row was changed through another connection after it was read; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The row is no longer stored under its key; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetailReports</name>
    <message>
        <source>Duradev Details</source>
        <extracomment>Caption of a details option and title of its list: every teacher. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member of the register.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject Details (Present)</source>
        <extracomment>Caption of a details option and title of its list: the teachers of the present subject typed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Religion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Civil Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duradev Grade</source>
        <extracomment>Caption of a details option and title of its list: the teachers of one service grade.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Educational Qualification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Professional Qualification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Duradevs - %1</source>
        <extracomment>Subtitle of the list of every teacher; %1 is the school&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Duradevs - %2</source>
        <extracomment>Subtitle of a list; %1 is the present subject (as stored) or the civil status chosen, %2 the school&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1s List - %2</source>
        <extracomment>Subtitle of the list of one religion; %1 is the religion as chosen (&quot;Buddhist&quot;), %2 the school&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1- Duradevs - %2</source>
        <extracomment>Subtitle of the list of one grade; %1 is the grade as chosen (&quot;SLTS I&quot;), %2 the school&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Holders - %2</source>
        <extracomment>Subtitle of the list of one qualification; %1 is the qualification as chosen (&quot;BSc&quot;), %2 the school&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select Details option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Type Subject Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a religion from the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Religion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a civil status from the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Civil Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select Duradev Grade </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Grade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select Edu: Qualification </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Edu: Quali:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select Pro: Qualification </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Pro: Quali:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExperienceReports</name>
    <message>
        <source>Life Experience </source>
        <extracomment>An option and the title of its list: the years since the teacher&apos;s birth.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Life Exp:</source>
        <extracomment>Short for &quot;Life Experience&quot;, between the boxes of the lowest and highest years.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Experience </source>
        <extracomment>An option and the title of its list: the years since the teacher&apos;s first appointment.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Exp:</source>
        <extracomment>Short for &quot;Service Experience&quot;, between the boxes of the lowest and highest years.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current School  Experience </source>
        <extracomment>An option and the title of its list: the years since the teacher&apos;s appointment to this school.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curr: School Exp:</source>
        <extracomment>Short for &quot;Current School Experience&quot;, between the boxes of the lowest and highest years.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &gt;= %2 &lt; %3  (%1 to %4 Year(s))</source>
        <extracomment>Subtitle of an experience list: %1 is the lowest years as typed, %2 the kind of experience (&quot;Life Experience &quot;), %3 the highest years as typed (not included), %4 the last years included.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldColumns</name>
    <message>
        <source>Sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIC No</source>
        <extracomment>A column of the field lists: national identity card number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethnic Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Religion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Civil Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Add:</source>
        <extracomment>A column of the field lists: e-mail address, abbreviated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edu: Qualification</source>
        <extracomment>A column of the field lists: educational qualification, abbreviated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prof: Qualification</source>
        <extracomment>A column of the field lists: professional qualification, abbreviated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duradev Grade</source>
        <extracomment>A column of the field lists: the teacher&apos;s service grade. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member of the register.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First App. Date</source>
        <extracomment>A column of the field lists: the date of the first appointment, abbreviated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointed Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous School</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salary Sheet No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increment Month</source>
        <extracomment>A column of the field lists: the date of the yearly salary increment.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address I</source>
        <extracomment>A column of the field lists: the first line of the address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address II</source>
        <extracomment>A column of the field lists: the second line of the address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address III</source>
        <extracomment>A column of the field lists: the third line of the address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present subj:</source>
        <extracomment>A column of the field lists: the subject the teacher teaches now, abbreviated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldReports</name>
    <message>
        <source>Duradevs&apos; details</source>
        <extracomment>Title of the list of every teacher with three chosen columns. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member of the register.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duradevs&apos; details - %1</source>
        <extracomment>Title of the list of every teacher with one chosen column; %1 is its heading.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duradevs&apos; List</source>
        <extracomment>Title of the ruled list of every teacher without date and signature cells.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature sheet</source>
        <extracomment>What a screen reader calls the signature sheet, its print job and the file name proposed for it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: keep the pattern in brackets as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <extracomment>A file dialog&apos;s filter: keep the pattern in brackets as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreadsheet files (*.csv *.txt)</source>
        <extracomment>A file dialog&apos;s filter: keep the patterns in brackets as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileEngine</name>
    <message>
        <source>The database file &quot;%1&quot; cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configured key does not open the database file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Rollbook database.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirstStart</name>
    <message>
        <source>There is no Rollbook database in &quot;%1&quot; yet.

Create a new database there now? It starts with no teachers, the school&apos;s placeholder name and an administrator account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be run: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database could not be created.

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderCopy</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GreetingCard</name>
    <message>
        <source>It&apos;s your birthday, so sit back, relax and don&apos;t do a thing. That should be really easy for you. Just pretend you&apos;re at work. Happy birthday!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motivate and Inspire are words that come in mind when I think about you, because that is what you do. Happy birthday.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks up for brightening up every day at work by being funny and smart. We 
always knew that there was something different about you from the very start. 
Happy birthday.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Happy Birthday. Wishing you more glorious and wonderful years on the surface of the earth - or wherever you might be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Many happy returns of the day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dear</source>
        <extracomment>Before the teacher&apos;s title and name: Dear Mr. Perera</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal, Staff and Students</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryChain</name>
    <message>
        <source>The history of changes is missing from the database &quot;%1&quot;: its table was removed outside the program, so nothing can be recorded or changed. The administrator can still log in and restore a backup on the Backup screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries before entry %1 are missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry %1 is out of order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry %1 does not follow the entry before it: an entry was removed or inserted there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry %1 was changed after it was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history was replaced or emptied: entry %1, the newest this workstation saw, and the entries before it are no longer in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The newest entries, up to entry %1 that was seen before, are missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry %1, seen before, is no longer in the history.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryReport</name>
    <message>
        <source>%1 (carried over)</source>
        <extracomment>An entry of the history of changes carried over from a replaced database by a restore; %1 is the kind of entry (&quot;Teacher edited&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History of changes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryText</name>
    <message>
        <source>(empty)</source>
        <extracomment>A value of a history entry that was empty.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>added</source>
        <comment>history detail: teachers an import added</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as</source>
        <comment>history detail: the role logged on as</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brokenAt</source>
        <comment>history detail: the entry at which a verified history breaks</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by</source>
        <comment>history detail: who started the history</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>carried</source>
        <comment>history detail: entries a restore carried over</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chain</source>
        <comment>history detail: the identity of a history</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date</source>
        <comment>history detail: the date a teacher left</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failure</source>
        <comment>history detail: why a picture copy failed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <comment>history detail: a file&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files</source>
        <comment>history detail: pictures copied</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format</source>
        <comment>history detail: an export&apos;s file format</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from</source>
        <comment>history detail: the register a teacher left or returned from, or the folder pictures were copied from</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fromNumber</source>
        <comment>history detail: a teacher&apos;s number in the register left</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fromVersion</source>
        <comment>history detail: the schema version an upgrade started from</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hash</source>
        <comment>history detail: an entry&apos;s hash</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>head</source>
        <comment>history detail: the newest entry of a history</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id</source>
        <comment>history detail: an operator&apos;s ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list</source>
        <comment>history detail: the list exported or printed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <comment>history detail: an operator&apos;s name, or the name typed at a failed log on</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>operators</source>
        <comment>history detail: operators in the backup restored</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>position</source>
        <comment>history detail: an entry&apos;s position in the history</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>printer</source>
        <comment>history detail: the printer a list went to</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>problem</source>
        <comment>history detail: what a verified history was found to lack</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reason</source>
        <comment>history detail: why a teacher left</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused</source>
        <comment>history detail: rows an import refused</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows</source>
        <comment>history detail: rows exported or printed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>school</source>
        <comment>history detail: the school a teacher left for</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>size</source>
        <comment>history detail: a backup&apos;s size in bytes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teachers</source>
        <comment>history detail: serving teachers in the backup restored</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <comment>history detail: the folder pictures were copied to</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transferred</source>
        <comment>history detail: transferred teachers in the backup restored</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>whole</source>
        <comment>history detail: whether a verified history was whole</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>A yes-or-no value of a history entry.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>A yes-or-no value of a history entry.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teacher added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teacher edited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teacher deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teacher left the school</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teacher returned</source>
        <extracomment>A teacher who had left came back to the school.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teacher imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Teachers added from a spreadsheet file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>A list written to a file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>A list printed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <extracomment>A backup of the database made.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>The database restored from a backup.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture folder copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed log on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings reset to default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password stored as a hash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serving</source>
        <extracomment>The register of the teachers serving at the school.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transferred</source>
        <extracomment>The register of the teachers transferred away from the school.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageFileDialog</name>
    <message>
        <source>Files Images (*.jpg *.jpeg *.gif *.bmp)</source>
        <extracomment>A file dialog&apos;s filter: keep the patterns in brackets as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files Images (*.jpg *.jpeg *.gif)</source>
        <extracomment>A file dialog&apos;s filter: keep the patterns in brackets as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyPrompt</name>
    <message>
        <source>Database key of the backup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListFrame</name>
    <message>
        <source>%1 list</source>
        <extracomment>What a printed list is called (a screen reader&apos;s name for it, its print job, the file name proposed for it); %1 is the list&apos;s title (&quot;Duradev Details&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Record(s)</source>
        <extracomment>The number of teachers or entries a printed list holds; %1 is the number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Start until the login screen shows, say which folders are used, then end: exit status 0 when the login screen was reached and the media module loaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OwnerOnlyFile</name>
    <message>
        <source>The file was not written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PartFile</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No temporary file could be made beside &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureButtons</name>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreparedRestore</name>
    <message>
        <source>The file &quot;%1&quot; is damaged: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy could not be written in full: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restored copy could not be written to the disk: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made, so nothing was restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup has been restored already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; has an unfinished change (&quot;%2&quot;) that could not be completed; nothing was restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety copy of the database could not be made, so nothing was restored. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history of changes could not be carried into the restored copy, so nothing was restored. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restored copy could not take the place of &quot;%1&quot;: %2; nothing was restored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramLayout</name>
    <message>
        <source>the program&apos;s own folder</source>
        <extracomment>How the data folder was chosen, said in brackets after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>named in %1</source>
        <extracomment>How the data folder was chosen, said in brackets after it: named in a configuration file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; (%2) is not an absolute path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the user&apos;s data folder</source>
        <extracomment>How the data folder was chosen, said in brackets after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; (%2) is on a network share (%3). The database must be on a disk of this workstation: a database file shared over the network is damaged when two workstations write to it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>Operation is not allowed when the object is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No column %1 in this record set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item cannot be found in the collection corresponding to the requested name or ordinal (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This record set cannot be updated.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegisterConfig</name>
    <message>
        <source>Name with Initials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search By Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search By Home Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tea Grade</source>
        <extracomment>Search option: the teacher&apos;s grade (&quot;Tea&quot; short for teacher)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search By Grade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search By Sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search By Ethnic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prof Qualifi</source>
        <extracomment>Search option: professional qualification, abbreviated</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search By Prof: Qualifi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIC</source>
        <extracomment>Search option: National Identity Card number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search By NIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search By Mobile Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edu Quali</source>
        <extracomment>Search option: educational qualification, abbreviated</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search By Qualification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Religion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search By Religion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duradev No</source>
        <extracomment>Search option: the teacher&apos;s number in the register. &quot;Duradev&quot; is this program&apos;s word for a teacher on the staff register</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search By Duradev No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search By DOB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search By Admission No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no file was named</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an ordinary file (it is a folder, a named pipe or a device)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportLayouts</name>
    <message>
        <source>Page Number</source>
        <extracomment>Page footer: followed by the page&apos;s number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duradev NO</source>
        <extracomment>Column heading: the teacher&apos;s number. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member of the register.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duradev Name</source>
        <extracomment>Column heading: the teacher&apos;s name. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member of the register.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOB</source>
        <extracomment>Column heading: date of birth.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duradev Grade</source>
        <extracomment>Column heading: the teacher&apos;s service grade. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointed Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIC No</source>
        <extracomment>Column heading: national identity card number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tea: NO</source>
        <extracomment>Column heading: the teacher&apos;s number, abbreviated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present Sub</source>
        <extracomment>Column heading: the subject the teacher teaches now, abbreviated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Education Qualification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Professional Qualification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex</source>
        <extracomment>Column heading: male or female.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Appoin: Date</source>
        <extracomment>Column heading: the date of the teacher&apos;s first appointment, abbreviated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present Sub: I</source>
        <extracomment>Column heading: the subject the teacher teaches now, abbreviated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pres: Subject</source>
        <extracomment>Column heading: the subject the teacher teaches now, abbreviated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Professional  Qualification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Educational Qualification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teach:  No</source>
        <extracomment>Column heading of the signature sheet: the teacher&apos;s number, abbreviated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column heading of the signature sheet: the date the teacher signs on.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature</source>
        <extracomment>Column heading of the signature sheet: the cell the teacher signs in.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOB                      (Life Experience)</source>
        <extracomment>Column heading: date of birth, then the years since it. The blanks push the words in brackets onto a line of their own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Appoin: Date (Servive Experience )</source>
        <extracomment>Column heading: the date of the first appointment, then the years of service since it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current School Appo: Date (Current School  Experience)</source>
        <extracomment>Column heading: the date of appointment to this school, then the years at this school since it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History of changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>Column heading of the history of changes: the date and time of the change.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who</source>
        <extracomment>Column heading of the history of changes: the person who made the change.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workstation</source>
        <extracomment>Column heading of the history of changes: the computer the change was made on.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>Column heading of the history of changes: the kind of change.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register</source>
        <extracomment>Column heading of the history of changes: the register of serving or of left teachers.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Column heading of the history of changes: the teacher&apos;s number (not the word &quot;no&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes and details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportRenderer</name>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafetyCopy</name>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be named so: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchemaUpgrade</name>
    <message>
        <source>The database %1 on the server was made by a newer version of Rollbook (its schema version is %2; this program knows versions up to %3). Use the newer program: this one does not use the database, so nothing in it is changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was made by a newer version of Rollbook (its schema version is %2; this program knows versions up to %3). Use the newer program: this one does not open the file, so nothing in it is changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database %1 has the schema of an older version of Rollbook (version %2; this program needs version %3). The owner of the database upgrades it with:
    rollbook-setup --folder &quot;%4&quot; --upgrade
Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchoolSettings</name>
    <message>
        <source>The settings row (Key 1) is missing from the database; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerEngine</name>
    <message>
        <source>The database server cannot be reached: out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server %1 cannot be reached: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That file is not read while others than its owner may read it (chmod 0600).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server %1 asks for the password of the role &quot;%2&quot;, but the password file &quot;%3&quot; has no line for that user, server and database (host:port:database:user:password).%4</source>
        <extracomment>%4 is empty, or one more sentence about the password file after a blank.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No parameter %1 in this statement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database connection setting cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database connection setting names a password. Passwords belong in the password file (~/.pgpass or PGPASSFILE), readable by its owner only; remove it from the setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection string cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the database server %1 was lost, so this was not done. What you typed is still on the screen; the next action connects again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerMove</name>
    <message>
        <source>&quot;%1&quot; already names a database server; only the database file moves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These operator IDs differ only in letter case, which the server does not keep apart: %1. Change or delete all but one of each on the Operators screen first; nothing was moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table %1 did not arrive whole on the server (%2 rows in the file, %3 on the server); rollbook.conf still names the file. Empty the server&apos;s database before trying again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerSchema</name>
    <message>
        <source>&quot;%1&quot; is not a role name the setup takes: use lower-case letters, digits and _ only, beginning with a letter.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings row is missing from the database %1 on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings row is missing from the database file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupTool</name>
    <message>
        <source>Creates database/Duradev.db and rollbook.conf in a Rollbook program folder; or sets up a PostgreSQL database for several workstations, moves the database file into one, or upgrades its schema. The server&apos;s password comes from libpq&apos;s password file (~/.pgpass or PGPASSFILE), never from the command line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The administrator password (generated when absent).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database key (generated when absent).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print only the generated secrets, one a line: admin-password=PW and database-key=KEY.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up the schema in this empty PostgreSQL database (a libpq connection string, with a role that may create tables) instead of the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the folder&apos;s database file into this empty PostgreSQL database, check every table, and switch rollbook.conf to it; the file stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade the schema of the PostgreSQL database rollbook.conf names (or the one --postgresql names: use the role that owns it).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PostgreSQL role the program runs as: granted only what it needs, and written into rollbook.conf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--folder DIR is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose one of --postgresql, --move-to-postgresql and --upgrade.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 names no database server; the database file is upgraded by the program itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The schema is of the current version (%1); nothing to do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgraded the schema from version %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 rows, checksum %3 alike in the file and on the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rollbook.conf now names the server; %1 is left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created the schema on the server and %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator password (shown only now; log in as Administrator with it):</source>
        <extracomment>&quot;Administrator&quot; is the name to log in with, as the login screen offers it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup key (shown only now; it is also stored in %1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database key (shown only now; it is also stored in %1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every backup of the database can only be opened with this key. Write it down and keep it with the school&apos;s records.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The database file &quot;%1&quot; or its folder cannot be written. You can look at the records, but nothing can be saved until the file and its folder may be written again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeacherImport</name>
    <message>
        <source>Duradev No</source>
        <extracomment>&quot;Duradev&quot; is this program&apos;s word for the register of teachers (staff): the teacher&apos;s number in it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name with Initials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Denoted by Initials</source>
        <extracomment>The full names that a teacher&apos;s initials stand for.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address line 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Religion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Civil Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ed Qua</source>
        <extracomment>Short for educational qualification.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pro Qua</source>
        <extracomment>Short for professional qualification.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointed Sub</source>
        <extracomment>The subject the teacher was appointed to teach.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present Sub</source>
        <extracomment>The subject the teacher teaches now.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wife/Husband Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occupation</source>
        <extracomment>The occupation of the teacher&apos;s wife or husband.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child 1 Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child 2 Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child 3 Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child 4 Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child 1 Grade/Occupation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child 2 Grade/Occupation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child 3 Grade/Occupation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child 4 Grade/Occupation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Appo Date</source>
        <extracomment>The date of the teacher&apos;s first appointment.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This School Appo Date</source>
        <extracomment>The date the teacher was appointed to this school.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salary Incre Date</source>
        <extracomment>The date of the teacher&apos;s yearly salary increment.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous School</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House</source>
        <extracomment>The school house (team) the teacher belongs to.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salary Sheet No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 has changed since it was previewed (what it holds is not the same, though its size and the time it was last written are).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 has changed since it was previewed (its size or the time it was last written is not the same).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has %1 columns, more than the %2 that can be imported (one for each teacher column). Remove the columns that are not to be imported and choose the file again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number from %3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is not within the years %3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; cannot be read as a date (write it as YYYY-MM-DD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds a control character (U+%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is already used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is also in row %3 of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not inside the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a picture named after a %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than one photograph for %1 %2, none taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no teacher with this %1 is imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The files of one number, and why none of them was taken.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeacherRules</name>
    <message>
        <source>Enter Admission No</source>
        <extracomment>The teacher&apos;s number in the register (the Duradev No) was left empty.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Salary Sheet No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Salary No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Grade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Ethnic</source>
        <extracomment>The teacher&apos;s ethnic group was left empty.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Educational Qualification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Professional Qualification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Civil Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Religion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Duradevs</source>
        <extracomment>The register of the teachers serving: this program&apos;s word for a staff register</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>%1, progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of %3 %4</source>
        <extracomment>The work, how many steps are done, of how many, and the unit of the steps</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::AboutScreen</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::BackupScreen</name>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 in the backup, %3 now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make backup for your refrence before deleting fine informations at regular intervals and secure your informations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore a Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring back a database backup in place of the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Data Base Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;icture Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data&amp;base Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Picture Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the source picture folder, from the standard one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Source Picture Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the destination folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Des&amp;tination Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a &amp;New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See the details of last backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date   :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time   :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path   :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Backup made previously</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please don&apos;t Select this Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Backup Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Source Picture Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;/&quot; and cannot be &quot;.&quot; or &quot;..&quot;; type another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Wait, Backup in Progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tables</source>
        <extracomment>The steps of the work: &quot;3 of 10 tables&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pages</source>
        <extracomment>The steps of the work: &quot;3 of 10 pages&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup was not made; the last backup is still the one shown below.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup was cancelled: no file has been written; the last backup is still the one shown below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All data BackUp Succcessfully on disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; was made, but where and when could not be remembered in your settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying the pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files</source>
        <extracomment>The steps of the work: &quot;3 of 10 files&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy was cancelled: %1 of %2 files were copied; the file being copied was not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying all files successfully </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file and what went wrong with it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Copying files()
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database backups (*.db)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the backup to restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This backup cannot be restored; nothing was changed.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This backup was made with another database key.
Type the key it was made with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key you typed does not open it either.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the backup &quot;%1&quot;, last changed on %2 at %3?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teachers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transferred teachers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history of changes in this backup is broken at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database now in use will be replaced; a safety copy of it is kept in the database folder. Every screen closes and you log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup was not restored; the database is as it was.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup has been restored. The database as it was before is kept as &quot;%1&quot;.
Please log in again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::BirthdayScreen</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile</source>
        <extracomment>A mobile telephone number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Happy Birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthdays today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday tune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the tune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause the tune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the tune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;BirthDay Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;BirthDay card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message type here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typed message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Card Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today %1-%2-%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seelect message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type message here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody has a birthday today, so there is no card to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BirthDay card</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::DriveList</name>
    <message>
        <source>%1  [%2]</source>
        <extracomment>A drive: where it is and its name</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::HistoryEntryModel</name>
    <message>
        <source>%1 (carried over)</source>
        <extracomment>An entry a restore carried over from the database it replaced</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workstation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>The kind of event</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duradev No</source>
        <extracomment>The teacher&apos;s number in the register (a Duradev: this program&apos;s word for a teacher&apos;s record)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes and details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::HistoryScreen</name>
    <message>
        <source>History of changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(anyone)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(any)</source>
        <extracomment>A date limit left open</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history of changes is shown to the administrator only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(every kind)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fro&amp;m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Who</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kind of event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duradev &amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verify history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check that no entry was changed, removed or inserted outside the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview the list as shown, to print it or write it to a PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to &amp;spreadsheet (CSV)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the list as shown to a spreadsheet file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from %1</source>
        <extracomment>Entries from a date on</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to %1</source>
        <extracomment>Entries up to a date</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by %1</source>
        <extracomment>Entries by a person</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duradev No %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>The text searched for, quoted</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries %1</source>
        <extracomment>The filters of a list: &quot;Entries from 2024-01-01, by Administrator&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history is whole: no entry up to entry %1 was changed, removed or inserted outside the program, and every head remembered by this workstation is still in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history is broken at entry %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 written to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 entry was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entries were</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::ImportDialog</name>
    <message>
        <source>Import teachers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(not imported)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreadsheet &amp;file (CSV):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose spreadsheet file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: no photographs are imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;hotographs folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose f&amp;older...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose photographs folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No photographs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns of the file and the teacher column each fills (headings that name a teacher column are matched already; change any that is wrong):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photographs not used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What will be stored, row by row:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreadsheet file of teachers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 It is previewed again now: look over the rows before importing.</source>
        <extracomment>%1: why the file is read again (it changed since it was read)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder of photographs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(column %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teacher column for the file&apos;s column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No column of the file fills %1, which every row needs. Choose the column that holds it above.</source>
        <extracomment>%1: the teacher column that no column of the file fills</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No column of the file fills %1, which every row needs. Choose the column that holds them above.</source>
        <extracomment>%1: the teacher columns that no column of the file fills, separated by commas</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no rows of teachers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 rows will be added, %3 refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every photograph of the folder belongs to a teacher imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photographs not used:
%1</source>
        <extracomment>%1: the photographs&apos; file names, one a line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storing %1 teachers...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has been imported. %1</source>
        <extracomment>%1: why the file could not be read</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has been imported: the database refused a row (%1). The rows are checked again now.</source>
        <extracomment>%1: the database&apos;s error number and description</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing has been imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 teacher has been added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 teachers have been added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 row was refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows were refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <extracomment>%1: how many teachers were added; %2: how many rows were refused</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::ImportPreviewModel</name>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <extracomment>Column header: the row number in the spreadsheet file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why refused</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::IncrementListScreen</name>
    <message>
        <source>Tea No</source>
        <extracomment>Column heading: the teacher&apos;s number, abbreviated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column heading: the teacher&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Column heading: the month of the teacher&apos;s salary increment.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column heading: the day of the month of the teacher&apos;s salary increment.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salary Increment Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teachers with a salary increment in the month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::LeavingPanel</name>
    <message>
        <source>Bio data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer</source>
        <extracomment>Button: the teacher leaves this school for another</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good Bye</source>
        <extracomment>Button: moves the teacher to the register of transferred teachers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>School Leave Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>School Leave Reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New School </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::LoginScreen</name>
    <message>
        <source>Specify option for enterring in Rollbook and enter password,Specify User name for Users.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator</source>
        <extracomment>A role to log in as</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>A role to log in as: an operator</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel to Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>School Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select School Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear School Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Picture path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Correct School Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Added Successfusly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Change, Correct School Name and Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid School Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid enter Catagory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid catagory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acess Denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter User name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid password or Id.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::MainWindow</name>
    <message>
        <source>Select Picture path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See More details for Login window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are You Sure you want to logoff ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmark</source>
        <extracomment>The title of the log-off question</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to Quit this Software?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::NewFolderBox</name>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the new folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;reate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a name for the new folder. A folder name cannot contain &quot;/&quot; and cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file with the name you specified already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::OperatorScreen</name>
    <message>
        <source>Data missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator can add new Operator or edit existence Operator profiles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is first Record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter Operator ID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter Password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter Password as Varifier so that wrong password can be detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter Operator first name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter Operator second name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the sex.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter Operator contact address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May be typing mistake,Please re-enter the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An operator with this ID already exists. Please enter another Operator ID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execution of command will delete current Datarecord,Are you sure you wan&apos;t to delete Datarecord ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record deleted Successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous record was last record,Now no record left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last record</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::RecordNavigator</name>
    <message>
        <source>Move First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of</source>
        <extracomment>Between two numbers: record 3 of 10</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::RecordScreen</name>
    <message>
        <source>Please Check NIC No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Check Phone No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Check Mobile No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Use Numbers Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Duradev No shown is not that of a stored teacher. Save or cancel the changes first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous record was last record,Now no record left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter &apos;Reason&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duradev No %1 is already in the register of transferred teachers. Nothing has been moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave</source>
        <extracomment>Message title: the teacher leaves the school</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record has been suceefully saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wan&apos;t to Leave Data record ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duradev Record Leave sucessfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has been deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wan&apos;t to Transfer to school?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duradev No %1 is already in the register of serving teachers. The teacher stays in this register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To School</source>
        <extracomment>Message title: the teacher returns to this school</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record has been suceefully Transfer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has been moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit picture path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be shown as a picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to cancel this update?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Members Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individual view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duradev&apos;s Name</source>
        <extracomment>&quot;Duradev&quot; is this program&apos;s word for a teacher on the staff register</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admission  No</source>
        <extracomment>The teacher&apos;s number in the register</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Size 160 X 160</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea&amp;rch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View results for Duradev Details</source>
        <extracomment>&quot;Duradev&quot; is this program&apos;s word for a teacher on the staff register</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Duradev No must be a whole number from %1 to %2.</source>
        <extracomment>&quot;Duradev No&quot;: the teacher&apos;s number (&quot;Duradev&quot; is this program&apos;s word for a teacher on the staff register)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Member No already exist,please enter anothe No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>School ID exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wan&apos;t to delete Datarecord ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record deleted sucessfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This teacher was changed by someone else after you opened it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This teacher is no longer in the register: someone else deleted the teacher or changed the Duradev No after you opened it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2; the stored values are shown now.</source>
        <extracomment>%1: that the teacher was changed elsewhere; %2: what was not done, as in &quot;Nothing has been deleted&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>%1: that the teacher is no longer in the register; %2: what was not done, as in &quot;Nothing has been deleted&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Press OK to see the stored values (your changes are kept on screen until you do), or Cancel to keep editing.</source>
        <extracomment>%1: that the teacher was changed elsewhere</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Nothing has been saved.</source>
        <extracomment>%1: that the teacher is no longer in the register</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport to spreadsheet (CSV)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the rows of the grid to a spreadsheet file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;mport teachers from spreadsheet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add teachers and their photographs from a spreadsheet file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 teacher was written to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 teachers were written to %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::ReportPreview</name>
    <message>
        <source>This report is wider than the paper allows: it is shown and printed at %1% of its size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fonts this report is laid out in are not installed: texts may not fit their columns. Install %1 to print it as designed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export to PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to &amp;spreadsheet (CSV)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A zoom: the size of the pages in per cent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A command and its shortcut</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting to PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pages</source>
        <extracomment>The steps of the work: &quot;3 of 10 pages&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export was cancelled: no file has been written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::ReportSelectionScreen</name>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <extracomment>The month.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Shown in the month list before a month is chosen.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum 3 Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Subject Name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print details list</source>
        <extracomment>What a screen reader calls the print button of the details options.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Selection</source>
        <extracomment>An option: the list of every teacher with the three fields chosen below.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individual Selection</source>
        <extracomment>An option: the list of every teacher (or of one sex) with the one field chosen first below.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature Sheet</source>
        <extracomment>An option: the ruled sheet on which every teacher signs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duradev List</source>
        <extracomment>An option: the ruled list of every teacher. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member of the register.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duradevl Number</source>
        <extracomment>A field every field list prints: the teacher&apos;s number. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member of the register.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duradev Name</source>
        <extracomment>A field every field list prints: the teacher&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field %1</source>
        <extracomment>What a screen reader calls the first, second and third field list; %1 is its number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>An option: teachers of both sexes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print field list</source>
        <extracomment>What a screen reader calls the print buttons of the field options.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experience </source>
        <extracomment>The title of the frame of experience lists and salary increments.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salary Increment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Increment Date </source>
        <extracomment>A button: shows the teachers whose salary increment falls in the month chosen.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experience from (years, at least)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experience to (years, less than)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print experience list</source>
        <extracomment>What a screen reader calls the print button of the experience lists.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The last item of the month list: no month, so the increment list shows nobody.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list could not be read from the database.
%1</source>
        <extracomment>%1 is the database&apos;s own description of the failure.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The increment list could not be read from the database.
%1</source>
        <extracomment>%1 is the database&apos;s own description of the failure.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::ReturnPanel</name>
    <message>
        <source>To School</source>
        <extracomment>Button: the teacher returns to this school (back to the register of serving teachers)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::SearchPanel</name>
    <message>
        <source>Search By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Record(s) found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::ServiceDatesPanel</name>
    <message>
        <source>Pension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After 57</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After 60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pension Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::SettingsScreen</name>
    <message>
        <source>Field missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Improper value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who changed what: the history of changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histor&amp;y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change Operators and  Administrators password related informations click &apos;Change&apos; and after compliting click &apos;Apply&apos; to apply settings.Click Default for default settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splash screen stay time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome screen stay time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show welcome screen at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Default settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter splashscreen stay time in ms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter Welcome screen stay time in ms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter Password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter Passwordconfirm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splash screen stay time mustbe Numeric.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome screen stay time mustbe Numeric.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May be typing mistake,plese verify the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splash screen stay time must be from 0 to %1 ms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome screen stay time must be from 0 to %1 ms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes are Applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Changes are Applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::SetupSecretsDialog</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the new database&apos;s secrets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database was created in &quot;%1&quot;.

Its administrator password and database key are shown now, and never again. Write them down and keep them with the school&apos;s records: log in as Administrator with the password, and every backup of the database can only be opened with the key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I have written down the administrator password and the database key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::SplashScreen</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::TeacherForm</name>
    <message>
        <source>Duradev No</source>
        <extracomment>The teacher&apos;s number. &quot;Duradev&quot; is this program&apos;s word for a teacher on the staff register</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salary Sheet No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Form of address (Rev., Mr., Mrs., Miss.)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Denoted by  Initials</source>
        <extracomment>The names that the initials of &quot;Name with Initials&quot; stand for</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address line 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family Members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wife/Husband Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occupation</source>
        <extracomment>The occupation of the wife or husband</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Caption above the children&apos;s names</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade/Occupation</source>
        <extracomment>Caption above the children&apos;s school grades or occupations</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appointed Sub:</source>
        <extracomment>The subject the teacher was appointed to teach</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present Sub:</source>
        <extracomment>The subject the teacher teaches now</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Name</source>
        <extracomment>The name the teacher is commonly known by</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child %1 name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child %1 grade or occupation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIC</source>
        <extracomment>National Identity Card number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ed Qua</source>
        <extracomment>Educational qualification, abbreviated</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pro Qua</source>
        <extracomment>Professional qualification, abbreviated</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Civil Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Religion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm/dd/yyyy</source>
        <extracomment>Hint beside the birth date box: month, day, year</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>The frame of the teacher&apos;s service dates</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Appo:  Date</source>
        <extracomment>Date of the first appointment as a teacher</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This School Appo: Date</source>
        <extracomment>Date of the appointment to this school</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous School</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salary Incre: Date</source>
        <extracomment>Date of the salary increment</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason</source>
        <extracomment>Why the teacher left the school</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New School Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::TeacherHistoryView</name>
    <message>
        <source>History of changes of the teacher shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No stored teacher is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history of Duradev No %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History of changes of Duradev No %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rb::WelcomeCard</name>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login at :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login at:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today:%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
