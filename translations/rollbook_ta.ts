<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta_IN">
<context>
    <name>AppContext</name>
    <message>
        <source>Administrator Log On</source>
        <translation>நிர்வாகி உள்நுழைவு</translation>
    </message>
    <message>
        <source>User Log On</source>
        <extracomment>An operator is logged on</extracomment>
        <translation>பயனர் உள்நுழைவு</translation>
    </message>
</context>
<context>
    <name>BioDataSheet</name>
    <message>
        <source>Name with Initials</source>
        <translation>முதலெழுத்துகளுடன் பெயர்</translation>
    </message>
    <message>
        <source>Denoted by  Initials</source>
        <extracomment>A caption of the bio-data sheet: the names that the initials stand for.</extracomment>
        <translation>முதலெழுத்துகள் குறிக்கும் பெயர்கள்</translation>
    </message>
    <message>
        <source>Salary Sheet No</source>
        <translation>சம்பளத் தாள் இலக்கம்</translation>
    </message>
    <message>
        <source>Permenent Address</source>
        <translation>நிரந்தர முகவரி</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>பால்</translation>
    </message>
    <message>
        <source>Civil Status</source>
        <translation>சிவில் நிலை</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>பிறந்த திகதி</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>மின்னஞ்சல்</translation>
    </message>
    <message>
        <source>NIC Number</source>
        <extracomment>A caption of the bio-data sheet: national identity card number.</extracomment>
        <translation>தேசிய அடையாள அட்டை இலக்கம்</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>சமயம்</translation>
    </message>
    <message>
        <source>Phone No 1</source>
        <extracomment>A caption of the bio-data sheet: the first (home) phone number.</extracomment>
        <translation>தொலைபேசி இலக்கம் 1</translation>
    </message>
    <message>
        <source>Phone No 11</source>
        <extracomment>A caption of the bio-data sheet: the second phone number (the mobile); &quot;11&quot; stands for &quot;II&quot;.</extracomment>
        <translation>தொலைபேசி இலக்கம் 2</translation>
    </message>
    <message>
        <source>First Appoinment Date</source>
        <translation>முதல் நியமனத் திகதி</translation>
    </message>
    <message>
        <source>Appointed Subjects</source>
        <translation>நியமனப் பாடங்கள்</translation>
    </message>
    <message>
        <source>Edu; Qualification</source>
        <extracomment>A caption of the bio-data sheet: educational qualification, abbreviated.</extracomment>
        <translation>கல்வித் தகைமை</translation>
    </message>
    <message>
        <source>Prof; Qualification</source>
        <extracomment>A caption of the bio-data sheet: professional qualification, abbreviated.</extracomment>
        <translation>தொழில்சார் தகைமை</translation>
    </message>
    <message>
        <source>School Name</source>
        <translation>பாடசாலையின் பெயர்</translation>
    </message>
    <message>
        <source>Bio Data</source>
        <extracomment>The window title of the bio-data sheet&apos;s preview and the sheet&apos;s own title.</extracomment>
        <translation>சுயவிபரம்</translation>
    </message>
    <message>
        <source>Bio-data sheet</source>
        <extracomment>What a screen reader calls the bio-data sheet (a teacher&apos;s details on one page), its print job and the file name proposed for it.</extracomment>
        <translation>சுயவிபரக் கோவை</translation>
    </message>
    <message>
        <source>Page Number</source>
        <extracomment>Page footer: followed by the page&apos;s number.</extracomment>
        <translation>பக்க இலக்கம்</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>The database file &quot;%1&quot; does not exist.</source>
        <translation>தரவுத்தளக் கோப்பு &quot;%1&quot; இல்லை.</translation>
    </message>
    <message>
        <source>No key is configured for the database file &quot;%1&quot;.</source>
        <translation>தரவுத்தளக் கோப்பு &quot;%1&quot; இற்கு எந்தத் திறவுகோலும் அமைக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>A new database needs a key.</source>
        <translation>புதிய தரவுத்தளத்துக்கு ஒரு திறவுகோல் தேவை.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; already exists.</source>
        <translation>தரவுத்தளக் கோப்பு &quot;%1&quot; ஏற்கனவே உள்ளது.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; cannot be created: %2</source>
        <translation>தரவுத்தளக் கோப்பு &quot;%1&quot; ஐ உருவாக்க முடியவில்லை: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an empty file.</source>
        <translation>&quot;%1&quot; வெற்றுக் கோப்பு அல்ல.</translation>
    </message>
    <message>
        <source>The database connection is closed.</source>
        <translation>தரவுத்தள இணைப்பு மூடப்பட்டுள்ளது.</translation>
    </message>
    <message>
        <source>The database server reported a failure.</source>
        <translation>தரவுத்தளச் சேவையகம் ஒரு தோல்வியை அறிவித்தது.</translation>
    </message>
</context>
<context>
    <name>CopySupport</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be written.</source>
        <translation>கோப்புறை &quot;%1&quot; இல் எழுத முடியாது.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; holds a row in its table %2 that this program cannot keep: %3</source>
        <translation>தரவுத்தளம் &quot;%1&quot; இன் %2 அட்டவணையில் இந்த மென்பொருள் வைத்திருக்க முடியாத ஒரு நிரை உள்ளது: %3</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>The file is not UTF-8 text. Save it from the spreadsheet as &quot;CSV UTF-8&quot; and choose it again.</source>
        <translation>கோப்பு UTF-8 உரை அல்ல. விரிதாளிலிருந்து அதை &quot;CSV UTF-8&quot; ஆகச் சேமித்து மீண்டும் தெரிவுசெய்யவும்.</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>கோப்பை வாசிக்க முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>கோப்பு %1 ஐ எழுத முடியவில்லை: %2</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>கோப்பு வெறுமையாக உள்ளது.</translation>
    </message>
    <message>
        <source>A quote opened on line %1 of the file is never closed.</source>
        <translation>கோப்பின் %1 ஆம் வரியில் திறக்கப்பட்ட மேற்கோள் குறி ஒருபோதும் மூடப்படவில்லை.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>கோப்பு %1 ஐத் திறக்க முடியவில்லை: %2</translation>
    </message>
    <message>
        <source>The file %1 is larger than %2 MB, the most that is read as a spreadsheet. Split it into smaller files and import them one by one.</source>
        <translation>கோப்பு %1, விரிதாளாக வாசிக்கக்கூடிய உச்ச அளவான %2 MB ஐ விடப் பெரியது. அதைச் சிறிய கோப்புகளாகப் பிரித்து ஒவ்வொன்றாக இறக்குமதி செய்யவும்.</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The configuration file &quot;%1&quot; with the key of the database file &quot;%2&quot; is missing or cannot be read.</source>
        <translation>&quot;%2&quot; தரவுத்தளக் கோப்பின் திறவுகோலைக் கொண்ட &quot;%1&quot; அமைப்புக் கோப்பு இல்லை அல்லது அதை வாசிக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>No key for the database file &quot;%1&quot; is set in &quot;%2&quot; ([Database] Password=).</source>
        <translation>&quot;%1&quot; தரவுத்தளக் கோப்புக்கான திறவுகோல் &quot;%2&quot; இல் அமைக்கப்படவில்லை ([Database] Password=).</translation>
    </message>
    <message>
        <source>The configuration file &quot;%1&quot; cannot be created: %2</source>
        <translation>&quot;%1&quot; அமைப்புக் கோப்பை உருவாக்க முடியாது: %2</translation>
    </message>
    <message>
        <source>The configuration file &quot;%1&quot; cannot be written.</source>
        <translation>&quot;%1&quot; அமைப்புக் கோப்பில் எழுத முடியாது.</translation>
    </message>
    <message>
        <source>The configuration file &quot;%1&quot; names the database engine &quot;%2&quot;; this program knows only &quot;postgresql&quot; (or no Engine= for the file).</source>
        <translation>&quot;%1&quot; அமைப்புக் கோப்பு &quot;%2&quot; என்ற தரவுத்தளப் பொறியைக் குறிப்பிடுகிறது; இம்மென்பொருள் &quot;postgresql&quot; ஐ மட்டுமே அறியும் (அல்லது கோப்புக்கு Engine= இல்லாத நிலை).</translation>
    </message>
    <message>
        <source>The configuration file &quot;%1&quot; names a database server but no connection to it ([Database] Connection=).</source>
        <translation>&quot;%1&quot; அமைப்புக் கோப்பு ஒரு தரவுத்தளச் சேவையகத்தைக் குறிப்பிடுகிறது, ஆனால் அதற்கான இணைப்பைக் குறிப்பிடவில்லை ([Database] Connection=).</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; does not exist.</source>
        <translation>&quot;%1&quot; தரவுத்தளக் கோப்பு இல்லை.</translation>
    </message>
</context>
<context>
    <name>DatabaseBackup</name>
    <message>
        <source>The copy could not be written in full: %1</source>
        <translation>பிரதியை முழுமையாக எழுத முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>&quot;%1&quot; கோப்புறை இல்லை.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder; the backup needs another name.</source>
        <translation>&quot;%1&quot; ஒரு கோப்புறை; காப்புப் பிரதிக்கு வேறு பெயர் தேவை.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the database in use; the backup needs another name or folder.</source>
        <translation>&quot;%1&quot; பயன்பாட்டிலுள்ள தரவுத்தளம்; காப்புப் பிரதிக்கு வேறு பெயர் அல்லது கோப்புறை தேவை.</translation>
    </message>
    <message>
        <source>The copy could not be written to the disk: %1</source>
        <translation>பிரதியை வட்டில் எழுத முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>The copy could not be named &quot;%1&quot;: %2</source>
        <translation>பிரதிக்கு &quot;%1&quot; எனப் பெயரிட முடியவில்லை: %2</translation>
    </message>
</context>
<context>
    <name>DatabaseCheck</name>
    <message>
        <source>The file &quot;%1&quot; is damaged: %2</source>
        <translation>கோப்பு &quot;%1&quot; சேதமடைந்துள்ளது: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Rollbook database: it has no table %2.</source>
        <translation>கோப்பு &quot;%1&quot; ஒரு Rollbook தரவுத்தளம் அல்ல: அதில் %2 அட்டவணை இல்லை.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Rollbook database: the columns of its table %2 are not those of this program.</source>
        <translation>கோப்பு &quot;%1&quot; ஒரு Rollbook தரவுத்தளம் அல்ல: அதன் %2 அட்டவணையின் நிரல்கள் இந்த மென்பொருளுடையவை அல்ல.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has no settings row; the program cannot start with it.</source>
        <translation>கோப்பு &quot;%1&quot; இல் அமைப்புகள் நிரை இல்லை; அதைக் கொண்டு மென்பொருளைத் தொடங்க முடியாது.</translation>
    </message>
</context>
<context>
    <name>DatabaseSetup</name>
    <message>
        <source>&quot;%1&quot; already exists; setup never replaces a database or its configuration.</source>
        <translation>&quot;%1&quot; ஏற்கனவே உள்ளது; நிறுவல் ஒருபோதும் ஒரு தரவுத்தளத்தையோ அதன் அமைப்புகளையோ மாற்றீடு செய்யாது.</translation>
    </message>
    <message>
        <source>The database %1 already holds tables; setup uses only an empty database, and never changes one in use.</source>
        <translation>%1 தரவுத்தளத்தில் ஏற்கனவே அட்டவணைகள் உள்ளன; நிறுவல் வெற்றுத் தரவுத்தளத்தை மட்டுமே பயன்படுத்தும், பயன்பாட்டிலுள்ள ஒன்றை ஒருபோதும் மாற்றாது.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>&quot;%1&quot; கோப்புறையை உருவாக்க முடியாது.</translation>
    </message>
</context>
<context>
    <name>DbError</name>
    <message>
        <source>The database was replaced by a restore of a backup after this program opened it, so nothing could be saved. What you typed is still on the screen. Close the program and start it again to work with the restored database.</source>
        <translation>இந்த மென்பொருள் தரவுத்தளத்தைத் திறந்த பின்னர், காப்புப் பிரதி ஒன்றின் மீளமைப்பினால் அது மாற்றீடு செய்யப்பட்டது, எனவே எதையும் சேமிக்க முடியவில்லை. நீங்கள் தட்டச்சு செய்தவை இன்னும் திரையில் உள்ளன. மீளமைக்கப்பட்ட தரவுத்தளத்துடன் வேலை செய்ய மென்பொருளை மூடி மீண்டும் தொடங்கவும்.</translation>
    </message>
    <message>
        <source>Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.</source>
        <translation>BOF அல்லது EOF True ஆக உள்ளது, அல்லது தற்போதைய பதிவு நீக்கப்பட்டுள்ளது. கோரப்பட்ட செயலுக்குத் தற்போதைய பதிவு ஒன்று தேவை.</translation>
    </message>
    <message>
        <source>The row was changed through another connection after it was read; nothing was written.</source>
        <translation>நிரை வாசிக்கப்பட்ட பின்னர் வேறொரு இணைப்பின் மூலம் மாற்றப்பட்டுள்ளது; எதுவும் எழுதப்படவில்லை.</translation>
    </message>
    <message>
        <source>The row is no longer stored under its key; nothing was written.</source>
        <translation>நிரை இனி அதன் திறவுகோலின் கீழ் சேமிக்கப்படவில்லை; எதுவும் எழுதப்படவில்லை.</translation>
    </message>
</context>
<context>
    <name>DetailReports</name>
    <message>
        <source>Duradev Details</source>
        <extracomment>Caption of a details option and title of its list: every teacher. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member of the register.</extracomment>
        <translation>ஆசிரியர் விபரங்கள்</translation>
    </message>
    <message>
        <source>Subject Details (Present)</source>
        <extracomment>Caption of a details option and title of its list: the teachers of the present subject typed.</extracomment>
        <translation>பாட விபரங்கள் (தற்போதைய)</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>சமயம்</translation>
    </message>
    <message>
        <source>Civil Status</source>
        <translation>சிவில் நிலை</translation>
    </message>
    <message>
        <source>Duradev Grade</source>
        <extracomment>Caption of a details option and title of its list: the teachers of one service grade.</extracomment>
        <translation>ஆசிரியர் தரம்</translation>
    </message>
    <message>
        <source>Educational Qualification</source>
        <translation>கல்வித் தகைமை</translation>
    </message>
    <message>
        <source>Professional Qualification</source>
        <translation>தொழில்சார் தகைமை</translation>
    </message>
    <message>
        <source>All Duradevs - %1</source>
        <extracomment>Subtitle of the list of every teacher; %1 is the school&apos;s name.</extracomment>
        <translation>அனைத்து ஆசிரியர்களும் - %1</translation>
    </message>
    <message>
        <source>%1 Duradevs - %2</source>
        <extracomment>Subtitle of a list; %1 is the present subject (as stored) or the civil status chosen, %2 the school&apos;s name.</extracomment>
        <translation>%1 ஆசிரியர்கள் - %2</translation>
    </message>
    <message>
        <source>%1s List - %2</source>
        <extracomment>Subtitle of the list of one religion; %1 is the religion as chosen (&quot;Buddhist&quot;), %2 the school&apos;s name.</extracomment>
        <translation>%1 பட்டியல் - %2</translation>
    </message>
    <message>
        <source>%1- Duradevs - %2</source>
        <extracomment>Subtitle of the list of one grade; %1 is the grade as chosen (&quot;SLTS I&quot;), %2 the school&apos;s name.</extracomment>
        <translation>%1- ஆசிரியர்கள் - %2</translation>
    </message>
    <message>
        <source>%1 - Holders - %2</source>
        <extracomment>Subtitle of the list of one qualification; %1 is the qualification as chosen (&quot;BSc&quot;), %2 the school&apos;s name.</extracomment>
        <translation>%1 - தகைமையுடையோர் - %2</translation>
    </message>
    <message>
        <source>Please select Details option</source>
        <translation>விபர விருப்பத்தைத் தெரிவுசெய்யவும்</translation>
    </message>
    <message>
        <source>Error Selection</source>
        <translation>தெரிவுப் பிழை</translation>
    </message>
    <message>
        <source>Please Type Subject Name</source>
        <translation>பாடத்தின் பெயரைத் தட்டச்சு செய்யவும்</translation>
    </message>
    <message>
        <source>Error Subject</source>
        <translation>பாடப் பிழை</translation>
    </message>
    <message>
        <source>Please select a religion from the list.</source>
        <translation>பட்டியலிலிருந்து ஒரு சமயத்தைத் தெரிவுசெய்யவும்.</translation>
    </message>
    <message>
        <source>Error Religion</source>
        <translation>சமயப் பிழை</translation>
    </message>
    <message>
        <source>Please select a civil status from the list.</source>
        <translation>பட்டியலிலிருந்து ஒரு சிவில் நிலையைத் தெரிவுசெய்யவும்.</translation>
    </message>
    <message>
        <source>Error Civil Status</source>
        <translation>சிவில் நிலைப் பிழை</translation>
    </message>
    <message>
        <source>Please Select Duradev Grade </source>
        <translation>ஆசிரியர் தரத்தைத் தெரிவுசெய்யவும் </translation>
    </message>
    <message>
        <source>Error Grade</source>
        <translation>தரப் பிழை</translation>
    </message>
    <message>
        <source>Please Select Edu: Qualification </source>
        <translation>கல்வித் தகைமையைத் தெரிவுசெய்யவும் </translation>
    </message>
    <message>
        <source>Error Edu: Quali:</source>
        <translation>கல்வித் தகைமைப் பிழை</translation>
    </message>
    <message>
        <source>Please Select Pro: Qualification </source>
        <translation>தொழில்சார் தகைமையைத் தெரிவுசெய்யவும் </translation>
    </message>
    <message>
        <source>Error Pro: Quali:</source>
        <translation>தொழில்சார் தகைமைப் பிழை</translation>
    </message>
</context>
<context>
    <name>ExperienceReports</name>
    <message>
        <source>Life Experience </source>
        <extracomment>An option and the title of its list: the years since the teacher&apos;s birth.</extracomment>
        <translation>வயது </translation>
    </message>
    <message>
        <source>Life Exp:</source>
        <extracomment>Short for &quot;Life Experience&quot;, between the boxes of the lowest and highest years.</extracomment>
        <translation>வயது:</translation>
    </message>
    <message>
        <source>Service Experience </source>
        <extracomment>An option and the title of its list: the years since the teacher&apos;s first appointment.</extracomment>
        <translation>சேவைக் காலம் </translation>
    </message>
    <message>
        <source>Service Exp:</source>
        <extracomment>Short for &quot;Service Experience&quot;, between the boxes of the lowest and highest years.</extracomment>
        <translation>சேவைக் காலம்:</translation>
    </message>
    <message>
        <source>Current School  Experience </source>
        <extracomment>An option and the title of its list: the years since the teacher&apos;s appointment to this school.</extracomment>
        <translation>இப்பாடசாலைச் சேவைக் காலம் </translation>
    </message>
    <message>
        <source>Curr: School Exp:</source>
        <extracomment>Short for &quot;Current School Experience&quot;, between the boxes of the lowest and highest years.</extracomment>
        <translation>இப்பாடசாலைக் காலம்:</translation>
    </message>
    <message>
        <source>%1 &gt;= %2 &lt; %3  (%1 to %4 Year(s))</source>
        <extracomment>Subtitle of an experience list: %1 is the lowest years as typed, %2 the kind of experience (&quot;Life Experience &quot;), %3 the highest years as typed (not included), %4 the last years included.</extracomment>
        <translation>%1 &gt;= %2 &lt; %3  (%1 முதல் %4 வருடங்கள்)</translation>
    </message>
</context>
<context>
    <name>FieldColumns</name>
    <message>
        <source>Sex</source>
        <translation>பால்</translation>
    </message>
    <message>
        <source>NIC No</source>
        <extracomment>A column of the field lists: national identity card number.</extracomment>
        <translation>தே.அ.அ. இலக்கம்</translation>
    </message>
    <message>
        <source>Ethnic Group</source>
        <translation>இனம்</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>சமயம்</translation>
    </message>
    <message>
        <source>Civil Status</source>
        <translation>சிவில் நிலை</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>பிறந்த திகதி</translation>
    </message>
    <message>
        <source>Email Add:</source>
        <extracomment>A column of the field lists: e-mail address, abbreviated.</extracomment>
        <translation>மின்னஞ்சல்</translation>
    </message>
    <message>
        <source>Phone No:</source>
        <translation>தொலைபேசி இல.</translation>
    </message>
    <message>
        <source>Mobile No:</source>
        <translation>கைபேசி இல.</translation>
    </message>
    <message>
        <source>Edu: Qualification</source>
        <extracomment>A column of the field lists: educational qualification, abbreviated.</extracomment>
        <translation>கல்வித் தகைமை</translation>
    </message>
    <message>
        <source>Prof: Qualification</source>
        <extracomment>A column of the field lists: professional qualification, abbreviated.</extracomment>
        <translation>தொழில்சார் தகைமை</translation>
    </message>
    <message>
        <source>Duradev Grade</source>
        <extracomment>A column of the field lists: the teacher&apos;s service grade. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member of the register.</extracomment>
        <translation>ஆசிரியர் தரம்</translation>
    </message>
    <message>
        <source>First App. Date</source>
        <extracomment>A column of the field lists: the date of the first appointment, abbreviated.</extracomment>
        <translation>முதல் நியமனத் திகதி</translation>
    </message>
    <message>
        <source>Appointed Subject</source>
        <translation>நியமனப் பாடம்</translation>
    </message>
    <message>
        <source>Previous School</source>
        <translation>முந்திய பாடசாலை</translation>
    </message>
    <message>
        <source>Salary Sheet No</source>
        <translation>சம்பளத் தாள் இலக்கம்</translation>
    </message>
    <message>
        <source>Increment Month</source>
        <extracomment>A column of the field lists: the date of the yearly salary increment.</extracomment>
        <translation>சம்பள ஏற்ற மாதம்</translation>
    </message>
    <message>
        <source>Address I</source>
        <extracomment>A column of the field lists: the first line of the address.</extracomment>
        <translation>முகவரி I</translation>
    </message>
    <message>
        <source>Address II</source>
        <extracomment>A column of the field lists: the second line of the address.</extracomment>
        <translation>முகவரி II</translation>
    </message>
    <message>
        <source>Address III</source>
        <extracomment>A column of the field lists: the third line of the address.</extracomment>
        <translation>முகவரி III</translation>
    </message>
    <message>
        <source>Present subj:</source>
        <extracomment>A column of the field lists: the subject the teacher teaches now, abbreviated.</extracomment>
        <translation>தற்போதைய பாடம்</translation>
    </message>
</context>
<context>
    <name>FieldReports</name>
    <message>
        <source>Duradevs&apos; details</source>
        <extracomment>Title of the list of every teacher with three chosen columns. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member of the register.</extracomment>
        <translation>ஆசிரியர்களின் விபரங்கள்</translation>
    </message>
    <message>
        <source>Duradevs&apos; details - %1</source>
        <extracomment>Title of the list of every teacher with one chosen column; %1 is its heading.</extracomment>
        <translation>ஆசிரியர்களின் விபரங்கள் - %1</translation>
    </message>
    <message>
        <source>Duradevs&apos; List</source>
        <extracomment>Title of the ruled list of every teacher without date and signature cells.</extracomment>
        <translation>ஆசிரியர்களின் பட்டியல்</translation>
    </message>
    <message>
        <source>Signature sheet</source>
        <extracomment>What a screen reader calls the signature sheet, its print job and the file name proposed for it.</extracomment>
        <translation>கையொப்பத் தாள்</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: keep the pattern in brackets as it is</extracomment>
        <translation>எல்லாக் கோப்புகளும் (*)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <extracomment>A file dialog&apos;s filter: keep the pattern in brackets as it is</extracomment>
        <translation>PDF கோப்புகள் (*.pdf)</translation>
    </message>
    <message>
        <source>Spreadsheet files (*.csv *.txt)</source>
        <extracomment>A file dialog&apos;s filter: keep the patterns in brackets as they are</extracomment>
        <translation>விரிதாள் கோப்புகள் (*.csv *.txt)</translation>
    </message>
</context>
<context>
    <name>FileEngine</name>
    <message>
        <source>The database file &quot;%1&quot; cannot be opened: %2</source>
        <translation>&quot;%1&quot; தரவுத்தளக் கோப்பைத் திறக்க முடியாது: %2</translation>
    </message>
    <message>
        <source>The configured key does not open the database file &quot;%1&quot;.</source>
        <translation>அமைக்கப்பட்ட திறவுகோல் &quot;%1&quot; தரவுத்தளக் கோப்பைத் திறக்கவில்லை.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Rollbook database.</source>
        <translation>&quot;%1&quot; கோப்பு ஒரு Rollbook தரவுத்தளம் அல்ல.</translation>
    </message>
</context>
<context>
    <name>FirstStart</name>
    <message>
        <source>There is no Rollbook database in &quot;%1&quot; yet.

Create a new database there now? It starts with no teachers, the school&apos;s placeholder name and an administrator account.</source>
        <translation>&quot;%1&quot; இல் இன்னும் Rollbook தரவுத்தளம் இல்லை.

அங்கு இப்போது புதிய தரவுத்தளம் ஒன்றை உருவாக்கவா? அது ஆசிரியர்கள் எவருமின்றி, பாடசாலையின் தற்காலிகப் பெயருடனும் ஒரு நிர்வாகிக் கணக்குடனும் தொடங்கும்.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be run: %2</source>
        <translation>&quot;%1&quot; ஐ இயக்க முடியவில்லை: %2</translation>
    </message>
    <message>
        <source>The database could not be created.

%1</source>
        <translation>தரவுத்தளத்தை உருவாக்க முடியவில்லை.

%1</translation>
    </message>
</context>
<context>
    <name>FolderCopy</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>கோப்புறை &quot;%1&quot; இல்லை.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>கோப்புறை &quot;%1&quot; ஐ உருவாக்க முடியாது.</translation>
    </message>
</context>
<context>
    <name>GreetingCard</name>
    <message>
        <source>It&apos;s your birthday, so sit back, relax and don&apos;t do a thing. That should be really easy for you. Just pretend you&apos;re at work. Happy birthday!</source>
        <translation>இன்று உங்கள் பிறந்தநாள், எனவே ஓய்வாக அமர்ந்து இளைப்பாறுங்கள், எதுவும் செய்ய வேண்டாம். அது உங்களுக்கு மிக எளிதாகவே இருக்கும். வேலையில் இருப்பதாக நினைத்துக்கொள்ளுங்கள். இனிய பிறந்தநாள் வாழ்த்துகள்!</translation>
    </message>
    <message>
        <source>Motivate and Inspire are words that come in mind when I think about you, because that is what you do. Happy birthday.</source>
        <translation>உங்களைப் பற்றி நினைக்கும்போது ஊக்கமும் உத்வேகமும் என்ற சொற்களே நினைவுக்கு வருகின்றன, ஏனெனில் நீங்கள் செய்வது அதுவே. இனிய பிறந்தநாள் வாழ்த்துகள்.</translation>
    </message>
    <message>
        <source>Thanks up for brightening up every day at work by being funny and smart. We 
always knew that there was something different about you from the very start. 
Happy birthday.</source>
        <translation>நகைச்சுவையாலும் புத்திக்கூர்மையாலும் வேலையில் ஒவ்வொரு நாளையும் பிரகாசமாக்குவதற்கு நன்றி. 
ஆரம்பத்திலிருந்தே உங்களிடம் ஏதோ தனித்துவம் இருப்பதை நாங்கள் எப்போதும் அறிந்திருந்தோம். 
இனிய பிறந்தநாள் வாழ்த்துகள்.</translation>
    </message>
    <message>
        <source>Happy Birthday. Wishing you more glorious and wonderful years on the surface of the earth - or wherever you might be.</source>
        <translation>இனிய பிறந்தநாள் வாழ்த்துகள். பூமியின் மேற்பரப்பில் - அல்லது நீங்கள் எங்கிருந்தாலும் - இன்னும் பல மகத்தான, அற்புதமான ஆண்டுகள் அமைய வாழ்த்துகிறோம்.</translation>
    </message>
    <message>
        <source>Many happy returns of the day</source>
        <translation>இன்றுபோல் என்றும் மகிழ்ந்திருக்க வாழ்த்துகள்</translation>
    </message>
    <message>
        <source>Dear</source>
        <extracomment>Before the teacher&apos;s title and name: Dear Mr. Perera</extracomment>
        <translation>அன்புள்ள</translation>
    </message>
    <message>
        <source>Principal, Staff and Students</source>
        <translation>அதிபர், ஆளணியினர் மற்றும் மாணவர்கள்</translation>
    </message>
</context>
<context>
    <name>HistoryChain</name>
    <message>
        <source>The history of changes is missing from the database &quot;%1&quot;: its table was removed outside the program, so nothing can be recorded or changed. The administrator can still log in and restore a backup on the Backup screen.</source>
        <translation>மாற்ற வரலாறு தரவுத்தளம் &quot;%1&quot; இல் இல்லை: அதன் அட்டவணை மென்பொருளுக்கு வெளியே நீக்கப்பட்டுள்ளது, எனவே எதையும் பதிவுசெய்யவோ மாற்றவோ முடியாது. நிர்வாகி இன்னும் உள்நுழைந்து காப்புப் பிரதித் திரையில் ஒரு காப்புப் பிரதியை மீளமைக்கலாம்.</translation>
    </message>
    <message>
        <source>Entries before entry %1 are missing.</source>
        <translation>பதிவு %1 இற்கு முந்திய பதிவுகள் இல்லை.</translation>
    </message>
    <message>
        <source>Entry %1 is out of order.</source>
        <translation>பதிவு %1 ஒழுங்குமுறை தவறியுள்ளது.</translation>
    </message>
    <message>
        <source>Entry %1 does not follow the entry before it: an entry was removed or inserted there.</source>
        <translation>பதிவு %1 அதற்கு முந்திய பதிவைத் தொடரவில்லை: அங்கே ஒரு பதிவு நீக்கப்பட்டுள்ளது அல்லது செருகப்பட்டுள்ளது.</translation>
    </message>
    <message>
        <source>Entry %1 was changed after it was written.</source>
        <translation>பதிவு %1 எழுதப்பட்ட பின்னர் மாற்றப்பட்டுள்ளது.</translation>
    </message>
    <message>
        <source>The history was replaced or emptied: entry %1, the newest this workstation saw, and the entries before it are no longer in it.</source>
        <translation>வரலாறு மாற்றீடு செய்யப்பட்டுள்ளது அல்லது வெறுமையாக்கப்பட்டுள்ளது: இந்தக் கணினி கண்ட மிகப் புதிய பதிவான பதிவு %1 உம் அதற்கு முந்திய பதிவுகளும் இனி அதில் இல்லை.</translation>
    </message>
    <message>
        <source>The newest entries, up to entry %1 that was seen before, are missing.</source>
        <translation>முன்பு காணப்பட்ட பதிவு %1 வரையிலான மிகப் புதிய பதிவுகள் இல்லை.</translation>
    </message>
    <message>
        <source>Entry %1, seen before, is no longer in the history.</source>
        <translation>முன்பு காணப்பட்ட பதிவு %1 இனி வரலாற்றில் இல்லை.</translation>
    </message>
</context>
<context>
    <name>HistoryReport</name>
    <message>
        <source>%1 (carried over)</source>
        <extracomment>An entry of the history of changes carried over from a replaced database by a restore; %1 is the kind of entry (&quot;Teacher edited&quot;).</extracomment>
        <translation>%1 (கொண்டுவரப்பட்டது)</translation>
    </message>
    <message>
        <source>History of changes</source>
        <translation>மாற்ற வரலாறு</translation>
    </message>
</context>
<context>
    <name>HistoryText</name>
    <message>
        <source>(empty)</source>
        <extracomment>A value of a history entry that was empty.</extracomment>
        <translation>(வெற்று)</translation>
    </message>
    <message>
        <source>added</source>
        <comment>history detail: teachers an import added</comment>
        <translation>சேர்க்கப்பட்டவை</translation>
    </message>
    <message>
        <source>as</source>
        <comment>history detail: the role logged on as</comment>
        <translation>வகிபாகம்</translation>
    </message>
    <message>
        <source>brokenAt</source>
        <comment>history detail: the entry at which a verified history breaks</comment>
        <translation>முறிந்த பதிவு</translation>
    </message>
    <message>
        <source>by</source>
        <comment>history detail: who started the history</comment>
        <translation>தொடங்கியவர்</translation>
    </message>
    <message>
        <source>carried</source>
        <comment>history detail: entries a restore carried over</comment>
        <translation>கொண்டுவரப்பட்டவை</translation>
    </message>
    <message>
        <source>chain</source>
        <comment>history detail: the identity of a history</comment>
        <translation>சங்கிலி</translation>
    </message>
    <message>
        <source>date</source>
        <comment>history detail: the date a teacher left</comment>
        <translation>திகதி</translation>
    </message>
    <message>
        <source>failure</source>
        <comment>history detail: why a picture copy failed</comment>
        <translation>தோல்வி</translation>
    </message>
    <message>
        <source>file</source>
        <comment>history detail: a file&apos;s name</comment>
        <translation>கோப்பு</translation>
    </message>
    <message>
        <source>files</source>
        <comment>history detail: pictures copied</comment>
        <translation>கோப்புகள்</translation>
    </message>
    <message>
        <source>format</source>
        <comment>history detail: an export&apos;s file format</comment>
        <translation>வடிவம்</translation>
    </message>
    <message>
        <source>from</source>
        <comment>history detail: the register a teacher left or returned from, or the folder pictures were copied from</comment>
        <translation>மூலம்</translation>
    </message>
    <message>
        <source>fromNumber</source>
        <comment>history detail: a teacher&apos;s number in the register left</comment>
        <translation>முந்திய இலக்கம்</translation>
    </message>
    <message>
        <source>fromVersion</source>
        <comment>history detail: the schema version an upgrade started from</comment>
        <translation>முந்திய பதிப்பு</translation>
    </message>
    <message>
        <source>hash</source>
        <comment>history detail: an entry&apos;s hash</comment>
        <translation>ஹாஷ்</translation>
    </message>
    <message>
        <source>head</source>
        <comment>history detail: the newest entry of a history</comment>
        <translation>தலைப் பதிவு</translation>
    </message>
    <message>
        <source>id</source>
        <comment>history detail: an operator&apos;s ID</comment>
        <translation>பயனர் பெயர்</translation>
    </message>
    <message>
        <source>list</source>
        <comment>history detail: the list exported or printed</comment>
        <translation>பட்டியல்</translation>
    </message>
    <message>
        <source>name</source>
        <comment>history detail: an operator&apos;s name, or the name typed at a failed log on</comment>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>operators</source>
        <comment>history detail: operators in the backup restored</comment>
        <translation>இயக்குநர்கள்</translation>
    </message>
    <message>
        <source>position</source>
        <comment>history detail: an entry&apos;s position in the history</comment>
        <translation>இடம்</translation>
    </message>
    <message>
        <source>printer</source>
        <comment>history detail: the printer a list went to</comment>
        <translation>அச்சுப்பொறி</translation>
    </message>
    <message>
        <source>problem</source>
        <comment>history detail: what a verified history was found to lack</comment>
        <translation>பிரச்சினை</translation>
    </message>
    <message>
        <source>reason</source>
        <comment>history detail: why a teacher left</comment>
        <translation>காரணம்</translation>
    </message>
    <message>
        <source>refused</source>
        <comment>history detail: rows an import refused</comment>
        <translation>நிராகரிக்கப்பட்டவை</translation>
    </message>
    <message>
        <source>rows</source>
        <comment>history detail: rows exported or printed</comment>
        <translation>நிரைகள்</translation>
    </message>
    <message>
        <source>school</source>
        <comment>history detail: the school a teacher left for</comment>
        <translation>பாடசாலை</translation>
    </message>
    <message>
        <source>size</source>
        <comment>history detail: a backup&apos;s size in bytes</comment>
        <translation>அளவு</translation>
    </message>
    <message>
        <source>teachers</source>
        <comment>history detail: serving teachers in the backup restored</comment>
        <translation>ஆசிரியர்கள்</translation>
    </message>
    <message>
        <source>to</source>
        <comment>history detail: the folder pictures were copied to</comment>
        <translation>சேருமிடம்</translation>
    </message>
    <message>
        <source>transferred</source>
        <comment>history detail: transferred teachers in the backup restored</comment>
        <translation>இடமாற்றம் பெற்றோர்</translation>
    </message>
    <message>
        <source>whole</source>
        <comment>history detail: whether a verified history was whole</comment>
        <translation>முழுமை</translation>
    </message>
    <message>
        <source>password changed</source>
        <translation>கடவுச்சொல் மாற்றப்பட்டது</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>A yes-or-no value of a history entry.</extracomment>
        <translation>ஆம்</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>A yes-or-no value of a history entry.</extracomment>
        <translation>இல்லை</translation>
    </message>
    <message>
        <source>Teacher added</source>
        <translation>ஆசிரியர் சேர்க்கப்பட்டார்</translation>
    </message>
    <message>
        <source>Teacher edited</source>
        <translation>ஆசிரியர் விபரம் திருத்தப்பட்டது</translation>
    </message>
    <message>
        <source>Teacher deleted</source>
        <translation>ஆசிரியர் நீக்கப்பட்டார்</translation>
    </message>
    <message>
        <source>Teacher left the school</source>
        <translation>ஆசிரியர் பாடசாலையிலிருந்து விலகினார்</translation>
    </message>
    <message>
        <source>Teacher returned</source>
        <extracomment>A teacher who had left came back to the school.</extracomment>
        <translation>ஆசிரியர் மீள்வருகை</translation>
    </message>
    <message>
        <source>Teacher imported</source>
        <translation>ஆசிரியர் இறக்குமதி செய்யப்பட்டார்</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Teachers added from a spreadsheet file.</extracomment>
        <translation>இறக்குமதி</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>A list written to a file.</extracomment>
        <translation>ஏற்றுமதி</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>A list printed.</extracomment>
        <translation>அச்சிடல்</translation>
    </message>
    <message>
        <source>Backup</source>
        <extracomment>A backup of the database made.</extracomment>
        <translation>காப்புப் பிரதி</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>The database restored from a backup.</extracomment>
        <translation>மீளமைத்தல்</translation>
    </message>
    <message>
        <source>Picture folder copied</source>
        <translation>புகைப்படக் கோப்புறை நகலெடுக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Log on</source>
        <translation>உள்நுழைவு</translation>
    </message>
    <message>
        <source>Failed log on</source>
        <translation>தோல்வியுற்ற உள்நுழைவு</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>வெளியேறல்</translation>
    </message>
    <message>
        <source>Operator added</source>
        <translation>இயக்குநர் சேர்க்கப்பட்டார்</translation>
    </message>
    <message>
        <source>Operator changed</source>
        <translation>இயக்குநர் விபரம் மாற்றப்பட்டது</translation>
    </message>
    <message>
        <source>Operator deleted</source>
        <translation>இயக்குநர் நீக்கப்பட்டார்</translation>
    </message>
    <message>
        <source>Settings applied</source>
        <translation>அமைப்புகள் பயன்படுத்தப்பட்டன</translation>
    </message>
    <message>
        <source>Settings reset to default</source>
        <translation>அமைப்புகள் இயல்புநிலைக்கு மீட்டமைக்கப்பட்டன</translation>
    </message>
    <message>
        <source>Password stored as a hash</source>
        <translation>கடவுச்சொல் ஹாஷாகச் சேமிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>History started</source>
        <translation>வரலாறு தொடங்கப்பட்டது</translation>
    </message>
    <message>
        <source>History verified</source>
        <translation>வரலாறு சரிபார்க்கப்பட்டது</translation>
    </message>
    <message>
        <source>Serving</source>
        <extracomment>The register of the teachers serving at the school.</extracomment>
        <translation>சேவையிலுள்ள</translation>
    </message>
    <message>
        <source>Transferred</source>
        <extracomment>The register of the teachers transferred away from the school.</extracomment>
        <translation>இடமாற்றம் பெற்ற</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>நிர்வாகி</translation>
    </message>
    <message>
        <source>User</source>
        <translation>பயனர்</translation>
    </message>
</context>
<context>
    <name>ImageFileDialog</name>
    <message>
        <source>Files Images (*.jpg *.jpeg *.gif *.bmp)</source>
        <extracomment>A file dialog&apos;s filter: keep the patterns in brackets as they are</extracomment>
        <translation>படக் கோப்புகள் (*.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Files Images (*.jpg *.jpeg *.gif)</source>
        <extracomment>A file dialog&apos;s filter: keep the patterns in brackets as they are</extracomment>
        <translation>படக் கோப்புகள் (*.jpg *.jpeg *.gif)</translation>
    </message>
</context>
<context>
    <name>KeyPrompt</name>
    <message>
        <source>Database key of the backup</source>
        <translation>காப்புப் பிரதியின் தரவுத்தளத் திறவுகோல்</translation>
    </message>
</context>
<context>
    <name>LibPq</name>
    <message>
        <source>The PostgreSQL client library (%1) cannot be loaded: %2</source>
        <translation>PostgreSQL கிளையன் நூலகத்தை (%1) ஏற்ற முடியவில்லை: %2</translation>
    </message>
    <message>
        <source>The PostgreSQL client library (%1) has no %2.</source>
        <translation>PostgreSQL கிளையன் நூலகத்தில் (%1) %2 இல்லை.</translation>
    </message>
</context>
<context>
    <name>ListFrame</name>
    <message>
        <source>%1 list</source>
        <extracomment>What a printed list is called (a screen reader&apos;s name for it, its print job, the file name proposed for it); %1 is the list&apos;s title (&quot;Duradev Details&quot;).</extracomment>
        <translation>%1 பட்டியல்</translation>
    </message>
    <message>
        <source>%1 Record(s)</source>
        <extracomment>The number of teachers or entries a printed list holds; %1 is the number.</extracomment>
        <translation>%1 பதிவு(கள்)</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Start until the login screen shows, say which folders are used, then end: exit status 0 when the login screen was reached and the media module loaded.</source>
        <translation>உள்நுழைவுத் திரை தோன்றும் வரை தொடங்கி, பயன்படுத்தப்படும் கோப்புறைகளைக் கூறி, பின்னர் முடி: உள்நுழைவுத் திரையை அடைந்து ஊடகத் தொகுதி ஏற்றப்பட்டால் வெளியேறும் நிலை 0.</translation>
    </message>
</context>
<context>
    <name>OwnerOnlyFile</name>
    <message>
        <source>The file was not written.</source>
        <translation>கோப்பு எழுதப்படவில்லை.</translation>
    </message>
</context>
<context>
    <name>PartFile</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be written.</source>
        <translation>&quot;%1&quot; கோப்புறையில் எழுத முடியாது.</translation>
    </message>
    <message>
        <source>No temporary file could be made beside &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; இற்கு அருகில் தற்காலிகக் கோப்பை உருவாக்க முடியவில்லை.</translation>
    </message>
</context>
<context>
    <name>PictureButtons</name>
    <message>
        <source>&amp;New</source>
        <translation>புதிய</translation>
    </message>
    <message>
        <source>Add new record</source>
        <translation>புதிய பதிவைச் சேர்</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>திருத்து</translation>
    </message>
    <message>
        <source>Edit record</source>
        <translation>பதிவைத் திருத்து</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>நீக்கு</translation>
    </message>
    <message>
        <source>Delete record</source>
        <translation>பதிவை நீக்கு</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>சேமி</translation>
    </message>
    <message>
        <source>Save record</source>
        <translation>பதிவைச் சேமி</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>மூடு</translation>
    </message>
</context>
<context>
    <name>PreparedRestore</name>
    <message>
        <source>The file &quot;%1&quot; is damaged: %2</source>
        <translation>&quot;%1&quot; கோப்பு சேதமடைந்துள்ளது: %2</translation>
    </message>
    <message>
        <source>entry %1: %2</source>
        <translation>பதிவு %1: %2</translation>
    </message>
    <message>
        <source>The copy could not be written in full: %1</source>
        <translation>பிரதியை முழுமையாக எழுத முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>The restored copy could not be written to the disk: %1</source>
        <translation>மீளமைக்கப்பட்ட பிரதியை வட்டில் எழுத முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made, so nothing was restored.</source>
        <translation>&quot;%1&quot; கோப்புறையை உருவாக்க முடியாது; எனவே எதுவும் மீளமைக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>The backup has been restored already.</source>
        <translation>காப்புப் பிரதி ஏற்கனவே மீளமைக்கப்பட்டுவிட்டது.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; has an unfinished change (&quot;%2&quot;) that could not be completed; nothing was restored.</source>
        <translation>&quot;%1&quot; தரவுத்தளக் கோப்பில் நிறைவுசெய்ய முடியாத, முடிவுறாத மாற்றம் (&quot;%2&quot;) உள்ளது; எதுவும் மீளமைக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>The safety copy of the database could not be made, so nothing was restored. %1</source>
        <translation>தரவுத்தளத்தின் பாதுகாப்புப் பிரதியை உருவாக்க முடியவில்லை; எனவே எதுவும் மீளமைக்கப்படவில்லை. %1</translation>
    </message>
    <message>
        <source>The history of changes could not be carried into the restored copy, so nothing was restored. %1</source>
        <translation>மாற்ற வரலாற்றை மீளமைக்கப்பட்ட பிரதிக்குக் கொண்டுசெல்ல முடியவில்லை; எனவே எதுவும் மீளமைக்கப்படவில்லை. %1</translation>
    </message>
    <message>
        <source>The restored copy could not take the place of &quot;%1&quot;: %2; nothing was restored.</source>
        <translation>மீளமைக்கப்பட்ட பிரதியால் &quot;%1&quot; இன் இடத்தைப் பெற முடியவில்லை: %2; எதுவும் மீளமைக்கப்படவில்லை.</translation>
    </message>
</context>
<context>
    <name>ProgramLayout</name>
    <message>
        <source>the program&apos;s own folder</source>
        <extracomment>How the data folder was chosen, said in brackets after it.</extracomment>
        <translation>மென்பொருளின் சொந்தக் கோப்புறை</translation>
    </message>
    <message>
        <source>named in %1</source>
        <extracomment>How the data folder was chosen, said in brackets after it: named in a configuration file.</extracomment>
        <translation>%1 இல் குறிப்பிடப்பட்டது</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; (%2) is not an absolute path.</source>
        <translation>தரவுக் கோப்புறை &quot;%1&quot; (%2) ஒரு முழுமையான பாதை அல்ல.</translation>
    </message>
    <message>
        <source>the user&apos;s data folder</source>
        <extracomment>How the data folder was chosen, said in brackets after it.</extracomment>
        <translation>பயனரின் தரவுக் கோப்புறை</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; (%2) is on a network share (%3). The database must be on a disk of this workstation: a database file shared over the network is damaged when two workstations write to it.</source>
        <translation>தரவுக் கோப்புறை &quot;%1&quot; (%2) ஒரு வலையமைப்புப் பகிர்வில் (%3) உள்ளது. தரவுத்தளம் இந்தக் கணினியின் வட்டில் இருக்க வேண்டும்: வலையமைப்பில் பகிரப்பட்ட தரவுத்தளக் கோப்பில் இரண்டு கணினிகள் எழுதும்போது அது சேதமடையும்.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>பயன்பாடு: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[விருப்பங்கள்]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>விருப்பங்கள்:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>உள்ளீடுகள்:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>கட்டளை வரி விருப்பங்கள் பற்றிய உதவியைக் காட்டும்.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt விருப்பங்கள் உட்பட உதவியைக் காட்டும்.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>பதிப்புத் தகவலைக் காட்டும்.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>அறியப்படாத விருப்பம் &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>சரி</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>மூடு</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>சேமி</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>சரி</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>ஆம்</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>இல்லை</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>மூடு</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>சேமி</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>திற</translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>Operation is not allowed when the object is closed.</source>
        <translation>பொருள் மூடப்பட்டிருக்கும்போது இச்செயல் அனுமதிக்கப்படாது.</translation>
    </message>
    <message>
        <source>No column %1 in this record set.</source>
        <translation>இப்பதிவுத் தொகுப்பில் %1 நிரல் இல்லை.</translation>
    </message>
    <message>
        <source>Item cannot be found in the collection corresponding to the requested name or ordinal (%1).</source>
        <translation>கோரப்பட்ட பெயர் அல்லது வரிசை இலக்கத்துக்கு (%1) உரிய உருப்படியைத் தொகுப்பில் காண முடியவில்லை.</translation>
    </message>
    <message>
        <source>This record set cannot be updated.</source>
        <translation>இப்பதிவுத் தொகுப்பைப் புதுப்பிக்க முடியாது.</translation>
    </message>
</context>
<context>
    <name>RegisterConfig</name>
    <message>
        <source>Name with Initials</source>
        <translation>முதலெழுத்துகளுடன் பெயர்</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>Search By Name</source>
        <translation>பெயர் மூலம் தேடு</translation>
    </message>
    <message>
        <source>Home Phone</source>
        <translation>வீட்டுத் தொலைபேசி</translation>
    </message>
    <message>
        <source>Search By Home Phone</source>
        <translation>வீட்டுத் தொலைபேசி மூலம் தேடு</translation>
    </message>
    <message>
        <source>Tea Grade</source>
        <extracomment>Search option: the teacher&apos;s grade (&quot;Tea&quot; short for teacher)</extracomment>
        <translation>ஆசிரியர் தரம்</translation>
    </message>
    <message>
        <source>Search By Grade</source>
        <translation>தரம் மூலம் தேடு</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>பால்</translation>
    </message>
    <message>
        <source>Search By Sex</source>
        <translation>பால் மூலம் தேடு</translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation>இனம்</translation>
    </message>
    <message>
        <source>Search By Ethnic</source>
        <translation>இனம் மூலம் தேடு</translation>
    </message>
    <message>
        <source>Prof Qualifi</source>
        <extracomment>Search option: professional qualification, abbreviated</extracomment>
        <translation>தொழில்சார் தகைமை</translation>
    </message>
    <message>
        <source>Search By Prof: Qualifi:</source>
        <translation>தொழில்சார் தகைமை மூலம் தேடு</translation>
    </message>
    <message>
        <source>NIC</source>
        <extracomment>Search option: National Identity Card number</extracomment>
        <translation>தே.அ.அ. இலக்கம்</translation>
    </message>
    <message>
        <source>Search By NIC</source>
        <translation>தே.அ.அ. இலக்கம் மூலம் தேடு</translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation>கைபேசி</translation>
    </message>
    <message>
        <source>Search By Mobile Phone</source>
        <translation>கைபேசி மூலம் தேடு</translation>
    </message>
    <message>
        <source>Edu Quali</source>
        <extracomment>Search option: educational qualification, abbreviated</extracomment>
        <translation>கல்வித் தகைமை</translation>
    </message>
    <message>
        <source>Search By Qualification</source>
        <translation>தகைமை மூலம் தேடு</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>சமயம்</translation>
    </message>
    <message>
        <source>Search By Religion</source>
        <translation>சமயம் மூலம் தேடு</translation>
    </message>
    <message>
        <source>Duradev No</source>
        <extracomment>Search option: the teacher&apos;s number in the register. &quot;Duradev&quot; is this program&apos;s word for a teacher on the staff register</extracomment>
        <translation>ஆசிரியர் இலக்கம்</translation>
    </message>
    <message>
        <source>Search By Duradev No</source>
        <translation>ஆசிரியர் இலக்கம் மூலம் தேடு</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>பிறந்த திகதி</translation>
    </message>
    <message>
        <source>Search By DOB</source>
        <translation>பிறந்த திகதி மூலம் தேடு</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>முழுப் பெயர்</translation>
    </message>
    <message>
        <source>Search By Admission No</source>
        <translation>ஆசிரியர் இலக்கம் மூலம் தேடு</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>no file was named</source>
        <translation>எந்தக் கோப்பும் குறிப்பிடப்படவில்லை</translation>
    </message>
    <message>
        <source>it is not an ordinary file (it is a folder, a named pipe or a device)</source>
        <translation>இது சாதாரணக் கோப்பு அல்ல (இது ஒரு கோப்புறை, பெயரிடப்பட்ட குழாய் அல்லது சாதனம்)</translation>
    </message>
</context>
<context>
    <name>ReportLayouts</name>
    <message>
        <source>Page Number</source>
        <extracomment>Page footer: followed by the page&apos;s number.</extracomment>
        <translation>பக்க இலக்கம்</translation>
    </message>
    <message>
        <source>Duradev NO</source>
        <extracomment>Column heading: the teacher&apos;s number. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member of the register.</extracomment>
        <translation>ஆசிரியர் இலக்கம்</translation>
    </message>
    <message>
        <source>Duradev Name</source>
        <extracomment>Column heading: the teacher&apos;s name. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member of the register.</extracomment>
        <translation>ஆசிரியர் பெயர்</translation>
    </message>
    <message>
        <source>DOB</source>
        <extracomment>Column heading: date of birth.</extracomment>
        <translation>பிறந்த திகதி</translation>
    </message>
    <message>
        <source>Duradev Grade</source>
        <extracomment>Column heading: the teacher&apos;s service grade. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member.</extracomment>
        <translation>ஆசிரியர் தரம்</translation>
    </message>
    <message>
        <source>Appointed Subject</source>
        <translation>நியமனப் பாடம்</translation>
    </message>
    <message>
        <source>NIC No</source>
        <extracomment>Column heading: national identity card number.</extracomment>
        <translation>தே.அ.அ. இலக்கம்</translation>
    </message>
    <message>
        <source>Present Subject</source>
        <translation>தற்போதைய பாடம்</translation>
    </message>
    <message>
        <source>Tea: NO</source>
        <extracomment>Column heading: the teacher&apos;s number, abbreviated.</extracomment>
        <translation>ஆசி. இல.</translation>
    </message>
    <message>
        <source>Present Sub</source>
        <extracomment>Column heading: the subject the teacher teaches now, abbreviated.</extracomment>
        <translation>தற்போதைய பாடம்</translation>
    </message>
    <message>
        <source>Education Qualification</source>
        <translation>கல்வித் தகைமை</translation>
    </message>
    <message>
        <source>Professional Qualification</source>
        <translation>தொழில்சார் தகைமை</translation>
    </message>
    <message>
        <source>Mobile No</source>
        <translation>கைபேசி இலக்கம்</translation>
    </message>
    <message>
        <source>Sex</source>
        <extracomment>Column heading: male or female.</extracomment>
        <translation>பால்</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>கைபேசி</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>தொலைபேசி</translation>
    </message>
    <message>
        <source>First Appoin: Date</source>
        <extracomment>Column heading: the date of the teacher&apos;s first appointment, abbreviated.</extracomment>
        <translation>முதல் நியமனத் திகதி</translation>
    </message>
    <message>
        <source>Present Sub: I</source>
        <extracomment>Column heading: the subject the teacher teaches now, abbreviated.</extracomment>
        <translation>தற்போதைய பாடம்</translation>
    </message>
    <message>
        <source>Pres: Subject</source>
        <extracomment>Column heading: the subject the teacher teaches now, abbreviated.</extracomment>
        <translation>தற்போதைய பாடம்</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>பிறந்த திகதி</translation>
    </message>
    <message>
        <source>Professional  Qualification</source>
        <translation>தொழில்சார் தகைமை</translation>
    </message>
    <message>
        <source>Educational Qualification</source>
        <translation>கல்வித் தகைமை</translation>
    </message>
    <message>
        <source>Signature Sheet</source>
        <translation>கையொப்பத் தாள்</translation>
    </message>
    <message>
        <source>Teach:  No</source>
        <extracomment>Column heading of the signature sheet: the teacher&apos;s number, abbreviated.</extracomment>
        <translation>ஆசி. இல.</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column heading of the signature sheet: the date the teacher signs on.</extracomment>
        <translation>திகதி</translation>
    </message>
    <message>
        <source>Signature</source>
        <extracomment>Column heading of the signature sheet: the cell the teacher signs in.</extracomment>
        <translation>கையொப்பம்</translation>
    </message>
    <message>
        <source>DOB                      (Life Experience)</source>
        <extracomment>Column heading: date of birth, then the years since it. The blanks push the words in brackets onto a line of their own.</extracomment>
        <translation>பிறந்த திகதி                      (வயது)</translation>
    </message>
    <message>
        <source>First Appoin: Date (Servive Experience )</source>
        <extracomment>Column heading: the date of the first appointment, then the years of service since it.</extracomment>
        <translation>முதல் நியமனத் திகதி (சேவைக் காலம்)</translation>
    </message>
    <message>
        <source>Current School Appo: Date (Current School  Experience)</source>
        <extracomment>Column heading: the date of appointment to this school, then the years at this school since it.</extracomment>
        <translation>இப்பாடசாலைக்கு நியமிக்கப்பட்ட திகதி (இப்பாடசாலைச் சேவைக் காலம்)</translation>
    </message>
    <message>
        <source>History of changes</source>
        <translation>மாற்ற வரலாறு</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>Column heading of the history of changes: the date and time of the change.</extracomment>
        <translation>எப்போது</translation>
    </message>
    <message>
        <source>Who</source>
        <extracomment>Column heading of the history of changes: the person who made the change.</extracomment>
        <translation>யார்</translation>
    </message>
    <message>
        <source>Workstation</source>
        <extracomment>Column heading of the history of changes: the computer the change was made on.</extracomment>
        <translation>கணினி</translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>Column heading of the history of changes: the kind of change.</extracomment>
        <translation>என்ன</translation>
    </message>
    <message>
        <source>Register</source>
        <extracomment>Column heading of the history of changes: the register of serving or of left teachers.</extracomment>
        <translation>பதிவேடு</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Column heading of the history of changes: the teacher&apos;s number (not the word &quot;no&quot;).</extracomment>
        <translation>இலக்கம்</translation>
    </message>
    <message>
        <source>Changes and details</source>
        <translation>மாற்றங்களும் விபரங்களும்</translation>
    </message>
</context>
<context>
    <name>ReportRenderer</name>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>கோப்பு %1 ஐ எழுத முடியவில்லை.</translation>
    </message>
</context>
<context>
    <name>SafetyCopy</name>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>&quot;%1&quot; ஐ வாசிக்க முடியாது: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written: %2</source>
        <translation>&quot;%1&quot; ஐ எழுத முடியாது: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>&quot;%1&quot; ஐ எழுத முடியவில்லை: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be named so: %2</source>
        <translation>&quot;%1&quot; இற்கு அவ்வாறு பெயரிட முடியவில்லை: %2</translation>
    </message>
</context>
<context>
    <name>SchemaUpgrade</name>
    <message>
        <source>The database %1 on the server was made by a newer version of Rollbook (its schema version is %2; this program knows versions up to %3). Use the newer program: this one does not use the database, so nothing in it is changed.</source>
        <translation>சேவையகத்திலுள்ள தரவுத்தளம் %1, Rollbook இன் புதிய பதிப்பொன்றால் உருவாக்கப்பட்டது (அதன் கட்டமைப்புப் பதிப்பு %2; இந்த மென்பொருள் %3 வரையிலான பதிப்புகளையே அறியும்). புதிய மென்பொருளைப் பயன்படுத்தவும்: இது அந்தத் தரவுத்தளத்தைப் பயன்படுத்தாது, எனவே அதில் எதுவும் மாற்றப்படவில்லை.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was made by a newer version of Rollbook (its schema version is %2; this program knows versions up to %3). Use the newer program: this one does not open the file, so nothing in it is changed.</source>
        <translation>தரவுத்தளக் கோப்பு &quot;%1&quot;, Rollbook இன் புதிய பதிப்பொன்றால் உருவாக்கப்பட்டது (அதன் கட்டமைப்புப் பதிப்பு %2; இந்த மென்பொருள் %3 வரையிலான பதிப்புகளையே அறியும்). புதிய மென்பொருளைப் பயன்படுத்தவும்: இது அந்தக் கோப்பைத் திறக்காது, எனவே அதில் எதுவும் மாற்றப்படவில்லை.</translation>
    </message>
    <message>
        <source>The database %1 has the schema of an older version of Rollbook (version %2; this program needs version %3). The owner of the database upgrades it with:
    rollbook-setup --folder &quot;%4&quot; --upgrade
Nothing was changed.</source>
        <translation>தரவுத்தளம் %1, Rollbook இன் பழைய பதிப்பொன்றின் கட்டமைப்பைக் கொண்டுள்ளது (பதிப்பு %2; இந்த மென்பொருளுக்குப் பதிப்பு %3 தேவை). தரவுத்தளத்தின் உரிமையாளர் பின்வருமாறு அதை மேம்படுத்தலாம்:
    rollbook-setup --folder &quot;%4&quot; --upgrade
எதுவும் மாற்றப்படவில்லை.</translation>
    </message>
</context>
<context>
    <name>SchoolSettings</name>
    <message>
        <source>The settings row (Key 1) is missing from the database; nothing was written.</source>
        <translation>தரவுத்தளத்தில் அமைப்புகள் நிரை (Key 1) இல்லை; எதுவும் எழுதப்படவில்லை.</translation>
    </message>
</context>
<context>
    <name>ServerEngine</name>
    <message>
        <source>The database server cannot be reached: out of memory</source>
        <translation>தரவுத்தளச் சேவையகத்தை அணுக முடியவில்லை: நினைவகம் போதவில்லை</translation>
    </message>
    <message>
        <source>The database server %1 cannot be reached: %2</source>
        <translation>தரவுத்தளச் சேவையகம் %1 ஐ அணுக முடியவில்லை: %2</translation>
    </message>
    <message>
        <source>That file does not exist.</source>
        <translation>அந்தக் கோப்பு இல்லை.</translation>
    </message>
    <message>
        <source>That file is not read while others than its owner may read it (chmod 0600).</source>
        <translation>அதன் உரிமையாளர் தவிர்ந்த ஏனையோரும் வாசிக்கக்கூடியதாக இருக்கும் வரை அந்தக் கோப்பு வாசிக்கப்படாது (chmod 0600).</translation>
    </message>
    <message>
        <source>The database server %1 asks for the password of the role &quot;%2&quot;, but the password file &quot;%3&quot; has no line for that user, server and database (host:port:database:user:password).%4</source>
        <extracomment>%4 is empty, or one more sentence about the password file after a blank.</extracomment>
        <translation>தரவுத்தளச் சேவையகம் %1, role &quot;%2&quot; இன் கடவுச்சொல்லைக் கேட்கிறது, ஆனால் கடவுச்சொல் கோப்பு &quot;%3&quot; இல் அந்தப் பயனர், சேவையகம், தரவுத்தளம் ஆகியவற்றுக்கான வரி இல்லை (host:port:database:user:password).%4</translation>
    </message>
    <message>
        <source>No parameter %1 in this statement.</source>
        <translation>இந்தக் கூற்றில் அளவுரு %1 இல்லை.</translation>
    </message>
    <message>
        <source>The database connection setting cannot be read: %1</source>
        <translation>தரவுத்தள இணைப்பு அமைப்பை வாசிக்க முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>The database connection setting names a password. Passwords belong in the password file (~/.pgpass or PGPASSFILE), readable by its owner only; remove it from the setting.</source>
        <translation>தரவுத்தள இணைப்பு அமைப்பில் ஒரு கடவுச்சொல் குறிப்பிடப்பட்டுள்ளது. கடவுச்சொற்கள் அதன் உரிமையாளர் மட்டுமே வாசிக்கக்கூடிய கடவுச்சொல் கோப்பில் (~/.pgpass அல்லது PGPASSFILE) இருக்க வேண்டும்; அதை அமைப்பிலிருந்து நீக்கவும்.</translation>
    </message>
    <message>
        <source>The connection string cannot be read: %1</source>
        <translation>இணைப்புச் சரத்தை வாசிக்க முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>The connection to the database server %1 was lost, so this was not done. What you typed is still on the screen; the next action connects again.</source>
        <translation>தரவுத்தளச் சேவையகம் %1 உடனான இணைப்பு துண்டிக்கப்பட்டதால் இது செய்யப்படவில்லை. நீங்கள் தட்டச்சு செய்தவை இன்னும் திரையில் உள்ளன; அடுத்த செயல் மீண்டும் இணைக்கும்.</translation>
    </message>
</context>
<context>
    <name>ServerMove</name>
    <message>
        <source>&quot;%1&quot; already names a database server; only the database file moves.</source>
        <translation>&quot;%1&quot; ஏற்கனவே ஒரு தரவுத்தளச் சேவையகத்தைக் குறிப்பிடுகிறது; தரவுத்தளக் கோப்பு மட்டுமே நகர்த்தப்படும்.</translation>
    </message>
    <message>
        <source>These operator IDs differ only in letter case, which the server does not keep apart: %1. Change or delete all but one of each on the Operators screen first; nothing was moved.</source>
        <translation>இந்தப் பயனர் பெயர்கள் எழுத்துகளின் பெரிய/சிறிய வடிவில் மட்டுமே வேறுபடுகின்றன; சேவையகம் அவற்றை வேறுபடுத்தாது: %1. முதலில் இயக்குநர்கள் திரையில் ஒவ்வொன்றிலும் ஒன்றைத் தவிர ஏனையவற்றை மாற்றவும் அல்லது நீக்கவும்; எதுவும் நகர்த்தப்படவில்லை.</translation>
    </message>
    <message>
        <source>The table %1 did not arrive whole on the server (%2 rows in the file, %3 on the server); rollbook.conf still names the file. Empty the server&apos;s database before trying again.</source>
        <translation>%1 அட்டவணை சேவையகத்தை முழுமையாக வந்தடையவில்லை (கோப்பில் %2 நிரைகள், சேவையகத்தில் %3); rollbook.conf இன்னும் கோப்பையே குறிப்பிடுகிறது. மீண்டும் முயல்வதற்கு முன் சேவையகத்தின் தரவுத்தளத்தை வெறுமையாக்கவும்.</translation>
    </message>
</context>
<context>
    <name>ServerSchema</name>
    <message>
        <source>&quot;%1&quot; is not a role name the setup takes: use lower-case letters, digits and _ only, beginning with a letter.</source>
        <translation>&quot;%1&quot; என்பது நிறுவல் ஏற்கும் role பெயர் அல்ல: ஆங்கிலச் சிறிய எழுத்துகள், இலக்கங்கள், _ ஆகியவற்றை மட்டும் பயன்படுத்தி, ஓர் எழுத்தில் தொடங்கவும்.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a school code the setup takes: use up to 16 letters, digits, _ and - only.</source>
        <translation>&quot;%1&quot; என்பது நிறுவல் ஏற்கும் பாடசாலைக் குறியீடு அல்ல: எழுத்துகள், இலக்கங்கள், _, - ஆகியவற்றை மட்டும், 16 வரை பயன்படுத்தவும்.</translation>
    </message>
    <message>
        <source>The zone already has a school with the code %1; nothing was changed.</source>
        <translation>கல்வி வலயத்தில் %1 குறியீடு கொண்ட பாடசாலை ஏற்கனவே உள்ளது; எதுவும் மாற்றப்படவில்லை.</translation>
    </message>
    <message>
        <source>The role %1 is already the role of the school %2; each school&apos;s workstations connect with a role of their own.</source>
        <translation>%1 role ஏற்கனவே %2 பாடசாலையின் role ஆகும்; ஒவ்வொரு பாடசாலையின் பணிநிலையங்களும் தமக்கென ஒரு role உடன் இணைகின்றன.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings row is missing from the database %1 on the server.</source>
        <translation>சேவையகத்திலுள்ள தரவுத்தளம் %1 இல் அமைப்புகள் நிரை இல்லை.</translation>
    </message>
    <message>
        <source>The settings row is missing from the database file &quot;%1&quot;.</source>
        <translation>தரவுத்தளக் கோப்பு &quot;%1&quot; இல் அமைப்புகள் நிரை இல்லை.</translation>
    </message>
</context>
<context>
    <name>SetupTool</name>
    <message>
        <source>Creates database/Duradev.db and rollbook.conf in a Rollbook program folder; or sets up a PostgreSQL database for several workstations, moves the database file into one, or upgrades its schema. The server&apos;s password comes from libpq&apos;s password file (~/.pgpass or PGPASSFILE), never from the command line.</source>
        <translation>Rollbook மென்பொருள் கோப்புறையொன்றில் database/Duradev.db, rollbook.conf ஆகியவற்றை உருவாக்கும்; அல்லது பல கணினிகளுக்கான PostgreSQL தரவுத்தளமொன்றை அமைக்கும், தரவுத்தளக் கோப்பை அதற்குள் நகர்த்தும், அல்லது அதன் கட்டமைப்பை மேம்படுத்தும். சேவையகத்தின் கடவுச்சொல் libpq இன் கடவுச்சொல் கோப்பிலிருந்து (~/.pgpass அல்லது PGPASSFILE) பெறப்படும், ஒருபோதும் கட்டளை வரியிலிருந்து அல்ல.</translation>
    </message>
    <message>
        <source>The program folder.</source>
        <translation>மென்பொருள் கோப்புறை.</translation>
    </message>
    <message>
        <source>The administrator password (generated when absent).</source>
        <translation>நிர்வாகியின் கடவுச்சொல் (இல்லாவிடின் உருவாக்கப்படும்).</translation>
    </message>
    <message>
        <source>The database key (generated when absent).</source>
        <translation>தரவுத்தளத் திறவுகோல் (இல்லாவிடின் உருவாக்கப்படும்).</translation>
    </message>
    <message>
        <source>Print only the generated secrets, one a line: admin-password=PW and database-key=KEY.</source>
        <translation>உருவாக்கப்பட்ட இரகசியங்களை மட்டும் ஒரு வரிக்கு ஒன்றாகக் காட்டு: admin-password=PW, database-key=KEY.</translation>
    </message>
    <message>
        <source>Set up the schema in this empty PostgreSQL database (a libpq connection string, with a role that may create tables) instead of the file.</source>
        <translation>கோப்புக்குப் பதிலாக இந்த வெற்று PostgreSQL தரவுத்தளத்தில் கட்டமைப்பை அமை (அட்டவணைகளை உருவாக்கக்கூடிய role உடனான libpq இணைப்புச் சரம்).</translation>
    </message>
    <message>
        <source>Copy the folder&apos;s database file into this empty PostgreSQL database, check every table, and switch rollbook.conf to it; the file stays as it is.</source>
        <translation>கோப்புறையின் தரவுத்தளக் கோப்பை இந்த வெற்று PostgreSQL தரவுத்தளத்துக்குள் நகலெடுத்து, ஒவ்வொரு அட்டவணையையும் சரிபார்த்து, rollbook.conf ஐ அதற்கு மாற்று; கோப்பு அப்படியே இருக்கும்.</translation>
    </message>
    <message>
        <source>Upgrade the schema of the PostgreSQL database rollbook.conf names (or the one --postgresql names: use the role that owns it).</source>
        <translation>rollbook.conf குறிப்பிடும் PostgreSQL தரவுத்தளத்தின் (அல்லது --postgresql குறிப்பிடும் தரவுத்தளத்தின்: அதன் உரிமையாளரான role ஐப் பயன்படுத்தவும்) கட்டமைப்பை மேம்படுத்து.</translation>
    </message>
    <message>
        <source>The PostgreSQL role the program runs as: granted only what it needs, and written into rollbook.conf.</source>
        <translation>மென்பொருள் இயங்கும் PostgreSQL role: அதற்குத் தேவையானவை மட்டுமே வழங்கப்பட்டு, rollbook.conf இல் எழுதப்படும்.</translation>
    </message>
    <message>
        <source>--folder DIR is required.</source>
        <translation>--folder DIR அவசியம்.</translation>
    </message>
    <message>
        <source>choose one of --postgresql, --move-to-postgresql and --upgrade.</source>
        <translation>--postgresql, --move-to-postgresql, --upgrade ஆகியவற்றில் ஒன்றைத் தெரிவுசெய்யவும்.</translation>
    </message>
    <message>
        <source>%1 names no database server; the database file is upgraded by the program itself.</source>
        <translation>%1 எந்தத் தரவுத்தளச் சேவையகத்தையும் குறிப்பிடவில்லை; தரவுத்தளக் கோப்பு மென்பொருளாலேயே மேம்படுத்தப்படும்.</translation>
    </message>
    <message>
        <source>The schema is of the current version (%1); nothing to do.</source>
        <translation>கட்டமைப்பு தற்போதைய பதிப்பில் உள்ளது (%1); செய்வதற்கு எதுவுமில்லை.</translation>
    </message>
    <message>
        <source>Upgraded the schema from version %1 to %2.</source>
        <translation>கட்டமைப்பு பதிப்பு %1 இலிருந்து %2 இற்கு மேம்படுத்தப்பட்டது.</translation>
    </message>
    <message>
        <source>%1: %2 rows, checksum %3 alike in the file and on the server</source>
        <translation>%1: %2 நிரைகள், சரிபார்ப்புத் தொகை %3 கோப்பிலும் சேவையகத்திலும் ஒன்றே</translation>
    </message>
    <message>
        <source>rollbook.conf now names the server; %1 is left as it was.</source>
        <translation>rollbook.conf இப்போது சேவையகத்தைக் குறிப்பிடுகிறது; %1 முன்பிருந்தவாறே விடப்பட்டுள்ளது.</translation>
    </message>
    <message>
        <source>Created the schema on the server and %1.</source>
        <translation>சேவையகத்தில் கட்டமைப்பும் %1 உம் உருவாக்கப்பட்டன.</translation>
    </message>
    <message>
        <source>Created %1 and %2.</source>
        <translation>%1, %2 ஆகியவை உருவாக்கப்பட்டன.</translation>
    </message>
    <message>
        <source>Administrator password (shown only now; log in as Administrator with it):</source>
        <extracomment>&quot;Administrator&quot; is the name to log in with, as the login screen offers it.</extracomment>
        <translation>நிர்வாகியின் கடவுச்சொல் (இப்போது மட்டுமே காட்டப்படுகிறது; இதைக் கொண்டு நிர்வாகி ஆக உள்நுழையவும்):</translation>
    </message>
    <message>
        <source>Backup key (shown only now; it is also stored in %1):</source>
        <translation>காப்புப் பிரதித் திறவுகோல் (இப்போது மட்டுமே காட்டப்படுகிறது; இது %1 இலும் சேமிக்கப்பட்டுள்ளது):</translation>
    </message>
    <message>
        <source>Database key (shown only now; it is also stored in %1):</source>
        <translation>தரவுத்தளத் திறவுகோல் (இப்போது மட்டுமே காட்டப்படுகிறது; இது %1 இலும் சேமிக்கப்பட்டுள்ளது):</translation>
    </message>
    <message>
        <source>Every backup of the database can only be opened with this key. Write it down and keep it with the school&apos;s records.</source>
        <translation>தரவுத்தளத்தின் ஒவ்வொரு காப்புப் பிரதியையும் இந்தத் திறவுகோலைக் கொண்டு மட்டுமே திறக்க முடியும். இதை எழுதி, பாடசாலையின் ஆவணங்களுடன் வைத்திருக்கவும்.</translation>
    </message>
    <message>
        <source>The code of the school in the zone&apos;s PostgreSQL database (up to 16 letters, digits, _ and -; it never changes): with --postgresql or --move-to-postgresql, the school is added to the zone, or the zone made with it when the database is empty.</source>
        <translation>கல்வி வலயத்தின் PostgreSQL தரவுத்தளத்தில் பாடசாலையின் குறியீடு (எழுத்துகள், இலக்கங்கள், _, - 16 வரை; அது ஒருபோதும் மாறாது): --postgresql அல்லது --move-to-postgresql உடன், பாடசாலை கல்வி வலயத்தில் சேர்க்கப்படும், அல்லது தரவுத்தளம் வெறுமையாக இருந்தால் அதனுடன் கல்வி வலயம் உருவாக்கப்படும்.</translation>
    </message>
    <message>
        <source>The name of the school that --school adds.</source>
        <translation>--school சேர்க்கும் பாடசாலையின் பெயர்.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The database file &quot;%1&quot; or its folder cannot be written. You can look at the records, but nothing can be saved until the file and its folder may be written again.</source>
        <translation>தரவுத்தளக் கோப்பு &quot;%1&quot; இலோ அதன் கோப்புறையிலோ எழுத முடியாது. நீங்கள் பதிவுகளைப் பார்க்கலாம், ஆனால் கோப்பிலும் அதன் கோப்புறையிலும் மீண்டும் எழுத முடியும் வரை எதையும் சேமிக்க முடியாது.</translation>
    </message>
</context>
<context>
    <name>TeacherImport</name>
    <message>
        <source>Duradev No</source>
        <extracomment>&quot;Duradev&quot; is this program&apos;s word for the register of teachers (staff): the teacher&apos;s number in it.</extracomment>
        <translation>ஆசிரியர் இலக்கம்</translation>
    </message>
    <message>
        <source>Name with Initials</source>
        <translation>முதலெழுத்துகளுடன் பெயர்</translation>
    </message>
    <message>
        <source>Denoted by Initials</source>
        <extracomment>The full names that a teacher&apos;s initials stand for.</extracomment>
        <translation>முதலெழுத்துகள் குறிக்கும் பெயர்கள்</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>பட்டம்</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>முகவரி</translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation>முகவரி வரி 2</translation>
    </message>
    <message>
        <source>Address line 3</source>
        <translation>முகவரி வரி 3</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>பால்</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>சமயம்</translation>
    </message>
    <message>
        <source>Civil Status</source>
        <translation>சிவில் நிலை</translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation>இனம்</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>பிறந்த திகதி</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>தரம்</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>தொலைபேசி</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>கைபேசி</translation>
    </message>
    <message>
        <source>NIC</source>
        <translation>தே.அ.அ. இலக்கம்</translation>
    </message>
    <message>
        <source>Common Name</source>
        <translation>வழங்கு பெயர்</translation>
    </message>
    <message>
        <source>Ed Qua</source>
        <extracomment>Short for educational qualification.</extracomment>
        <translation>கல்வித் தகைமை</translation>
    </message>
    <message>
        <source>Pro Qua</source>
        <extracomment>Short for professional qualification.</extracomment>
        <translation>தொழில்சார் தகைமை</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>மின்னஞ்சல்</translation>
    </message>
    <message>
        <source>Appointed Sub</source>
        <extracomment>The subject the teacher was appointed to teach.</extracomment>
        <translation>நியமனப் பாடம்</translation>
    </message>
    <message>
        <source>Present Sub</source>
        <extracomment>The subject the teacher teaches now.</extracomment>
        <translation>தற்போதைய பாடம்</translation>
    </message>
    <message>
        <source>Wife/Husband Name</source>
        <translation>மனைவி/கணவர் பெயர்</translation>
    </message>
    <message>
        <source>Occupation</source>
        <extracomment>The occupation of the teacher&apos;s wife or husband.</extracomment>
        <translation>தொழில்</translation>
    </message>
    <message>
        <source>Child 1 Name</source>
        <translation>பிள்ளை 1 பெயர்</translation>
    </message>
    <message>
        <source>Child 2 Name</source>
        <translation>பிள்ளை 2 பெயர்</translation>
    </message>
    <message>
        <source>Child 3 Name</source>
        <translation>பிள்ளை 3 பெயர்</translation>
    </message>
    <message>
        <source>Child 4 Name</source>
        <translation>பிள்ளை 4 பெயர்</translation>
    </message>
    <message>
        <source>Child 1 Grade/Occupation</source>
        <translation>பிள்ளை 1 தரம்/தொழில்</translation>
    </message>
    <message>
        <source>Child 2 Grade/Occupation</source>
        <translation>பிள்ளை 2 தரம்/தொழில்</translation>
    </message>
    <message>
        <source>Child 3 Grade/Occupation</source>
        <translation>பிள்ளை 3 தரம்/தொழில்</translation>
    </message>
    <message>
        <source>Child 4 Grade/Occupation</source>
        <translation>பிள்ளை 4 தரம்/தொழில்</translation>
    </message>
    <message>
        <source>First Appo Date</source>
        <extracomment>The date of the teacher&apos;s first appointment.</extracomment>
        <translation>முதல் நியமனத் திகதி</translation>
    </message>
    <message>
        <source>This School Appo Date</source>
        <extracomment>The date the teacher was appointed to this school.</extracomment>
        <translation>இப்பாடசாலைக்கு நியமிக்கப்பட்ட திகதி</translation>
    </message>
    <message>
        <source>Salary Incre Date</source>
        <extracomment>The date of the teacher&apos;s yearly salary increment.</extracomment>
        <translation>சம்பள ஏற்றத் திகதி</translation>
    </message>
    <message>
        <source>Previous School</source>
        <translation>முந்திய பாடசாலை</translation>
    </message>
    <message>
        <source>House</source>
        <extracomment>The school house (team) the teacher belongs to.</extracomment>
        <translation>இல்லம்</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>புகைப்படம்</translation>
    </message>
    <message>
        <source>Salary Sheet No</source>
        <translation>சம்பளத் தாள் இலக்கம்</translation>
    </message>
    <message>
        <source>The file %1 has changed since it was previewed (what it holds is not the same, though its size and the time it was last written are).</source>
        <translation>முன்னோட்டத்தின் பின்னர் %1 கோப்பு மாறியுள்ளது (அதன் அளவும் இறுதியாக எழுதப்பட்ட நேரமும் அதேயாக இருந்தாலும், அதன் உள்ளடக்கம் அதேயல்ல).</translation>
    </message>
    <message>
        <source>The file %1 has changed since it was previewed (its size or the time it was last written is not the same).</source>
        <translation>முன்னோட்டத்தின் பின்னர் %1 கோப்பு மாறியுள்ளது (அதன் அளவு அல்லது இறுதியாக எழுதப்பட்ட நேரம் அதேயல்ல).</translation>
    </message>
    <message>
        <source>The file has %1 columns, more than the %2 that can be imported (one for each teacher column). Remove the columns that are not to be imported and choose the file again.</source>
        <translation>கோப்பில் %1 நிரல்கள் உள்ளன; இது இறக்குமதி செய்யக்கூடிய %2 ஐ விட அதிகம் (ஒவ்வொரு ஆசிரியர் நிரலுக்கும் ஒன்று). இறக்குமதி செய்யத் தேவையற்ற நிரல்களை நீக்கிவிட்டுக் கோப்பை மீண்டும் தெரிவுசெய்யவும்.</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 இல்லை</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number from %3 to %4</source>
        <translation>%1 &quot;%2&quot; என்பது %3 முதல் %4 வரையான முழுவெண் அல்ல</translation>
    </message>
    <message>
        <source>%1 %2 is not within the years %3 to %4</source>
        <translation>%1 %2, %3 முதல் %4 வரையான ஆண்டுகளுக்குள் இல்லை</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; cannot be read as a date (write it as YYYY-MM-DD)</source>
        <translation>%1 &quot;%2&quot; ஐத் திகதியாக வாசிக்க முடியவில்லை (YYYY-MM-DD என எழுதவும்)</translation>
    </message>
    <message>
        <source>%1 holds a control character (U+%2)</source>
        <translation>%1 இல் ஒரு கட்டுப்பாட்டு எழுத்து (U+%2) உள்ளது</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1, %2 எழுத்துகளை விட நீளமானது</translation>
    </message>
    <message>
        <source>%1 %2 is already used</source>
        <translation>%1 %2 ஏற்கனவே பயன்படுத்தப்பட்டுள்ளது</translation>
    </message>
    <message>
        <source>%1 %2 is also in row %3 of the file</source>
        <translation>%1 %2 கோப்பின் %3 ஆம் நிரையிலும் உள்ளது</translation>
    </message>
    <message>
        <source>%1: not inside the folder</source>
        <translation>%1: கோப்புறைக்குள் இல்லை</translation>
    </message>
    <message>
        <source>%1: not a picture named after a %2</source>
        <translation>%1: %2 ஒன்றைப் பெயராகக் கொண்ட புகைப்படம் அல்ல</translation>
    </message>
    <message>
        <source>more than one photograph for %1 %2, none taken</source>
        <translation>%1 %2 இற்கு ஒன்றுக்கு மேற்பட்ட புகைப்படங்கள்; எதுவும் எடுக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>no teacher with this %1 is imported</source>
        <translation>இந்த %1 உடைய ஆசிரியர் எவரும் இறக்குமதி செய்யப்படவில்லை</translation>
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
        <translation>ஆசிரியர் இலக்கத்தை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Enter Salary Sheet No</source>
        <translation>சம்பளத் தாள் இலக்கத்தை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Enter Salary No</source>
        <translation>சம்பளத் தாள் இலக்கத்தை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>பெயரை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Enter Title</source>
        <translation>பட்டத்தை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Enter Address</source>
        <translation>முகவரியை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Enter Grade</source>
        <translation>தரத்தை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Enter Sex</source>
        <translation>பாலை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Enter Ethnic</source>
        <extracomment>The teacher&apos;s ethnic group was left empty.</extracomment>
        <translation>இனத்தை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Enter Educational Qualification</source>
        <translation>கல்வித் தகைமையை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Enter Professional Qualification</source>
        <translation>தொழில்சார் தகைமையை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Enter Civil Status</source>
        <translation>சிவில் நிலையை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Enter Religion</source>
        <translation>சமயத்தை உள்ளிடவும்</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Duradevs</source>
        <extracomment>The register of the teachers serving: this program&apos;s word for a staff register</extracomment>
        <translation>ஆசிரியர்கள்</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>பிறந்தநாள்</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>இடமாற்றம்</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>அச்சிடு</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>இயக்குநர்</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>அமைப்புகள்</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>காப்புப் பிரதி</translation>
    </message>
    <message>
        <source>About</source>
        <translation>பற்றி</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>வெளியேறு</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>மூடு</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>%1, progress</source>
        <translation>%1, முன்னேற்றம்</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>%1...</source>
        <translation>%1...</translation>
    </message>
    <message>
        <source>%1: %2 of %3 %4</source>
        <extracomment>The work, how many steps are done, of how many, and the unit of the steps</extracomment>
        <translation>%1: %2 / %3 %4</translation>
    </message>
</context>
<context>
    <name>rb::AboutScreen</name>
    <message>
        <source>OK</source>
        <translation>சரி</translation>
    </message>
</context>
<context>
    <name>rb::BackupScreen</name>
    <message>
        <source>Backup</source>
        <translation>காப்புப் பிரதி</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>மீளமைத்தல்</translation>
    </message>
    <message>
        <source>%1: %2 in the backup, %3 now</source>
        <translation>%1: காப்புப் பிரதியில் %2, இப்போது %3</translation>
    </message>
    <message>
        <source>Make backup for your refrence before deleting fine informations at regular intervals and secure your informations</source>
        <translation>தகவல்களைப் பாதுகாக்க, நீக்கும் முன்னரும் சீரான இடைவெளிகளிலும் காப்புப் பிரதி எடுக்கவும்</translation>
    </message>
    <message>
        <source>&amp;Restore a Backup...</source>
        <translation>காப்புப் பிரதியை மீளமை...</translation>
    </message>
    <message>
        <source>Bring back a database backup in place of the database</source>
        <translation>தரவுத்தளத்துக்குப் பதிலாக அதன் காப்புப் பிரதியை மீளக் கொண்டுவரும்</translation>
    </message>
    <message>
        <source>&amp;Data Base Backup</source>
        <translation>தரவுத்தளக் காப்புப் பிரதி</translation>
    </message>
    <message>
        <source>P&amp;icture Backup</source>
        <translation>புகைப்படக் காப்புப் பிரதி</translation>
    </message>
    <message>
        <source>&amp;File Name</source>
        <translation>கோப்புப் பெயர்</translation>
    </message>
    <message>
        <source>Data&amp;base Backup</source>
        <translation>தரவுத்தளக் காப்புப் பிரதி</translation>
    </message>
    <message>
        <source>Copy the database</source>
        <translation>தரவுத்தளத்தை நகலெடு</translation>
    </message>
    <message>
        <source>&amp;Picture Backup</source>
        <translation>புகைப்படங்கள்</translation>
    </message>
    <message>
        <source>Copy the pictures</source>
        <translation>புகைப்படங்களை நகலெடு</translation>
    </message>
    <message>
        <source>Choose the source picture folder, from the standard one</source>
        <translation>வழமையான கோப்புறையிலிருந்து மூலப் புகைப்படக் கோப்புறையைத் தெரிவுசெய்யவும்</translation>
    </message>
    <message>
        <source>&amp;Source Picture Folder</source>
        <translation>மூலப் புகைப்படக் கோப்புறை</translation>
    </message>
    <message>
        <source>Choose the destination folder</source>
        <translation>இலக்குக் கோப்புறையைத் தெரிவுசெய்யவும்</translation>
    </message>
    <message>
        <source> Des&amp;tination Path</source>
        <translation> இலக்குப் பாதை</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>இயக்ககம்</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>கோப்புறைகள்</translation>
    </message>
    <message>
        <source>Make a &amp;New Folder</source>
        <translation>புதிய கோப்புறை</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>கடைசிக் காப்புப் பிரதி</translation>
    </message>
    <message>
        <source>See the details of last backup</source>
        <translation>கடைசிக் காப்புப் பிரதியின் விபரங்களைப் பார்க்கவும்</translation>
    </message>
    <message>
        <source>Date   :</source>
        <translation>திகதி   :</translation>
    </message>
    <message>
        <source>Time   :</source>
        <translation>நேரம்   :</translation>
    </message>
    <message>
        <source>Path   :</source>
        <translation>பாதை   :</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>No Backup made previously</source>
        <translation>இதற்கு முன் காப்புப் பிரதி எதுவும் எடுக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>Please don&apos;t Select this Drive</source>
        <translation>தயவுசெய்து இந்த இயக்ககத்தைத் தெரிவுசெய்ய வேண்டாம்</translation>
    </message>
    <message>
        <source>Drive Error</source>
        <translation>இயக்ககப் பிழை</translation>
    </message>
    <message>
        <source>Select Backup Type</source>
        <translation>காப்புப் பிரதி வகையைத் தெரிவுசெய்யவும்</translation>
    </message>
    <message>
        <source>Enter File Name</source>
        <translation>கோப்புப் பெயரை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Select Source Picture Folder</source>
        <translation>மூலப் புகைப்படக் கோப்புறையைத் தெரிவுசெய்யவும்</translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;/&quot; and cannot be &quot;.&quot; or &quot;..&quot;; type another name.</source>
        <translation>கோப்புப் பெயரில் &quot;/&quot; இருக்க முடியாது; அது &quot;.&quot; அல்லது &quot;..&quot; ஆகவும் இருக்க முடியாது; வேறொரு பெயரைத் தட்டச்சு செய்யவும்.</translation>
    </message>
    <message>
        <source>Please Wait, Backup in Progress...</source>
        <translation>தயவுசெய்து காத்திருக்கவும், காப்புப் பிரதி எடுக்கப்படுகிறது...</translation>
    </message>
    <message>
        <source>tables</source>
        <extracomment>The steps of the work: &quot;3 of 10 tables&quot;</extracomment>
        <translation>அட்டவணைகள்</translation>
    </message>
    <message>
        <source>pages</source>
        <extracomment>The steps of the work: &quot;3 of 10 pages&quot;</extracomment>
        <translation>பக்கங்கள்</translation>
    </message>
    <message>
        <source>Copying the database</source>
        <translation>தரவுத்தளம் நகலெடுக்கப்படுகிறது</translation>
    </message>
    <message>
        <source>The backup was not made; the last backup is still the one shown below.
%1</source>
        <translation>காப்புப் பிரதி எடுக்கப்படவில்லை; கடைசிக் காப்புப் பிரதி இன்னும் கீழே காட்டப்பட்டுள்ளதே ஆகும்.
%1</translation>
    </message>
    <message>
        <source>The backup was cancelled: no file has been written; the last backup is still the one shown below.</source>
        <translation>காப்புப் பிரதி ரத்துசெய்யப்பட்டது: எந்தக் கோப்பும் எழுதப்படவில்லை; கடைசிக் காப்புப் பிரதி இன்னும் கீழே காட்டப்பட்டுள்ளதே ஆகும்.</translation>
    </message>
    <message>
        <source>All data BackUp Succcessfully on disk</source>
        <translation>எல்லாத் தரவுகளும் வட்டில் வெற்றிகரமாகக் காப்புப் பிரதி எடுக்கப்பட்டன</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; was made, but where and when could not be remembered in your settings.</source>
        <translation>காப்புப் பிரதி &quot;%1&quot; எடுக்கப்பட்டது, ஆனால் அது எங்கே, எப்போது எடுக்கப்பட்டது என்பதை உங்கள் அமைப்புகளில் சேமிக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Select Path</source>
        <translation>பாதையைத் தெரிவுசெய்யவும்</translation>
    </message>
    <message>
        <source>Copying the pictures</source>
        <translation>புகைப்படங்கள் நகலெடுக்கப்படுகின்றன</translation>
    </message>
    <message>
        <source>files</source>
        <extracomment>The steps of the work: &quot;3 of 10 files&quot;</extracomment>
        <translation>கோப்புகள்</translation>
    </message>
    <message>
        <source>The copy was cancelled: %1 of %2 files were copied; the file being copied was not kept.</source>
        <translation>நகலெடுத்தல் ரத்துசெய்யப்பட்டது: %2 கோப்புகளில் %1 நகலெடுக்கப்பட்டன; நகலெடுக்கப்பட்டுக்கொண்டிருந்த கோப்பு வைத்திருக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>Copying all files successfully </source>
        <translation>எல்லாக் கோப்புகளும் வெற்றிகரமாக நகலெடுக்கப்பட்டன </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file and what went wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Error in Copying files()
%1</source>
        <translation>கோப்புகளை நகலெடுப்பதில் பிழை
%1</translation>
    </message>
    <message>
        <source>Database backups (*.db)</source>
        <translation>தரவுத்தளக் காப்புப் பிரதிகள் (*.db)</translation>
    </message>
    <message>
        <source>Choose the backup to restore</source>
        <translation>மீளமைக்க வேண்டிய காப்புப் பிரதியைத் தெரிவுசெய்யவும்</translation>
    </message>
    <message>
        <source>This backup cannot be restored; nothing was changed.
%1</source>
        <translation>இந்தக் காப்புப் பிரதியை மீளமைக்க முடியாது; எதுவும் மாற்றப்படவில்லை.
%1</translation>
    </message>
    <message>
        <source>This backup was made with another database key.
Type the key it was made with:</source>
        <translation>இந்தக் காப்புப் பிரதி வேறொரு தரவுத்தளத் திறவுகோலுடன் எடுக்கப்பட்டது.
அது எடுக்கப்பட்ட திறவுகோலைத் தட்டச்சு செய்யவும்:</translation>
    </message>
    <message>
        <source>The key you typed does not open it either.</source>
        <translation>நீங்கள் தட்டச்சு செய்த திறவுகோலாலும் அதைத் திறக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>வாசிக்க முடியாதது</translation>
    </message>
    <message>
        <source>Restore the backup &quot;%1&quot;, last changed on %2 at %3?</source>
        <translation>கடைசியாக %2 அன்று %3 மணிக்கு மாற்றப்பட்ட காப்புப் பிரதி &quot;%1&quot; ஐ மீளமைக்கவா?</translation>
    </message>
    <message>
        <source>Teachers</source>
        <translation>ஆசிரியர்கள்</translation>
    </message>
    <message>
        <source>Transferred teachers</source>
        <translation>இடமாற்றம் பெற்ற ஆசிரியர்கள்</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>இயக்குநர்கள்</translation>
    </message>
    <message>
        <source>The history of changes in this backup is broken at %1</source>
        <translation>இந்தக் காப்புப் பிரதியிலுள்ள மாற்ற வரலாறு %1 இல் முறிந்துள்ளது</translation>
    </message>
    <message>
        <source>The database now in use will be replaced; a safety copy of it is kept in the database folder. Every screen closes and you log in again.</source>
        <translation>தற்போது பயன்பாட்டிலுள்ள தரவுத்தளம் மாற்றீடு செய்யப்படும்; அதன் பாதுகாப்புப் பிரதி ஒன்று தரவுத்தளக் கோப்புறையில் வைக்கப்படும். எல்லாத் திரைகளும் மூடப்படும்; நீங்கள் மீண்டும் உள்நுழைய வேண்டும்.</translation>
    </message>
    <message>
        <source>The backup was not restored; the database is as it was.
%1</source>
        <translation>காப்புப் பிரதி மீளமைக்கப்படவில்லை; தரவுத்தளம் முன்பு இருந்தவாறே உள்ளது.
%1</translation>
    </message>
    <message>
        <source>The backup has been restored. The database as it was before is kept as &quot;%1&quot;.
Please log in again.</source>
        <translation>காப்புப் பிரதி மீளமைக்கப்பட்டது. முன்பு இருந்த தரவுத்தளம் &quot;%1&quot; ஆக வைக்கப்பட்டுள்ளது.
தயவுசெய்து மீண்டும் உள்நுழையவும்.</translation>
    </message>
    <message>
        <source>The restore was cancelled: nothing was restored; the database is as it was.</source>
        <translation>மீளமைத்தல் ரத்துசெய்யப்பட்டது: எதுவும் மீளமைக்கப்படவில்லை; தரவுத்தளம் முன்பிருந்தவாறே உள்ளது.</translation>
    </message>
    <message>
        <source>Reading the backup</source>
        <translation>காப்புப் பிரதியை வாசிக்கிறது</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>நிரைகள்</translation>
    </message>
    <message>
        <source>Restoring the backup</source>
        <translation>காப்புப் பிரதியை மீளமைக்கிறது</translation>
    </message>
    <message>
        <source>%1
Please log in again.</source>
        <translation>%1
தயவுசெய்து மீண்டும் உள்நுழையவும்.</translation>
    </message>
</context>
<context>
    <name>rb::BirthdayScreen</name>
    <message>
        <source>Name</source>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>Mobile</source>
        <extracomment>A mobile telephone number</extracomment>
        <translation>கைபேசி</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>வயது</translation>
    </message>
    <message>
        <source>Happy Birthday</source>
        <translation>பிறந்தநாள் வாழ்த்துகள்</translation>
    </message>
    <message>
        <source>Birthdays today</source>
        <translation>இன்றைய பிறந்தநாள்கள்</translation>
    </message>
    <message>
        <source>Birthday tune</source>
        <translation>பிறந்தநாள் இசை</translation>
    </message>
    <message>
        <source>Play the tune</source>
        <translation>இசையை இயக்கு</translation>
    </message>
    <message>
        <source>Pause the tune</source>
        <translation>இசையை இடைநிறுத்து</translation>
    </message>
    <message>
        <source>Stop the tune</source>
        <translation>இசையை நிறுத்து</translation>
    </message>
    <message>
        <source>&amp;BirthDay Message</source>
        <translation>பிறந்தநாள் செய்தி</translation>
    </message>
    <message>
        <source>&amp;BirthDay card</source>
        <translation>பிறந்தநாள் அட்டை</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>மூடு</translation>
    </message>
    <message>
        <source>Card Design</source>
        <translation>அட்டை வடிவமைப்பு</translation>
    </message>
    <message>
        <source>Select Message</source>
        <translation>செய்தியைத் தெரிவுசெய்</translation>
    </message>
    <message>
        <source>Message %1</source>
        <translation>செய்தி %1</translation>
    </message>
    <message>
        <source>Message type here</source>
        <translation>செய்தியை இங்கே தட்டச்சு செய்யவும்</translation>
    </message>
    <message>
        <source>Typed message</source>
        <translation>தட்டச்சு செய்த செய்தி</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>மூடு</translation>
    </message>
    <message>
        <source>Close Card Design</source>
        <translation>அட்டை வடிவமைப்பை மூடு</translation>
    </message>
    <message>
        <source>Today %1-%2-%3</source>
        <translation>இன்று %1-%2-%3</translation>
    </message>
    <message>
        <source>Text Error</source>
        <translation>உரைப் பிழை</translation>
    </message>
    <message>
        <source>Seelect message</source>
        <translation>செய்தியைத் தெரிவுசெய்யவும்</translation>
    </message>
    <message>
        <source>Type message here</source>
        <translation>செய்தியை இங்கே தட்டச்சு செய்யவும்</translation>
    </message>
    <message>
        <source>Nobody has a birthday today, so there is no card to print.</source>
        <translation>இன்று எவருக்கும் பிறந்தநாள் இல்லை; எனவே அச்சிட அட்டை இல்லை.</translation>
    </message>
    <message>
        <source>BirthDay card</source>
        <translation>பிறந்தநாள் அட்டை</translation>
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
        <translation>%1 (கொண்டுவரப்பட்டது)</translation>
    </message>
    <message>
        <source>When</source>
        <translation>எப்போது</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>யார்</translation>
    </message>
    <message>
        <source>Workstation</source>
        <translation>கணினி</translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>The kind of event</extracomment>
        <translation>என்ன</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>பதிவேடு</translation>
    </message>
    <message>
        <source>Duradev No</source>
        <extracomment>The teacher&apos;s number in the register (a Duradev: this program&apos;s word for a teacher&apos;s record)</extracomment>
        <translation>ஆசிரியர் இலக்கம்</translation>
    </message>
    <message>
        <source>Changes and details</source>
        <translation>மாற்றங்களும் விபரங்களும்</translation>
    </message>
</context>
<context>
    <name>rb::HistoryScreen</name>
    <message>
        <source>History of changes</source>
        <translation>மாற்ற வரலாறு</translation>
    </message>
    <message>
        <source>(anyone)</source>
        <translation>(எவரும்)</translation>
    </message>
    <message>
        <source>(any)</source>
        <extracomment>A date limit left open</extracomment>
        <translation>(ஏதேனும்)</translation>
    </message>
    <message>
        <source>The history of changes is shown to the administrator only.</source>
        <translation>மாற்ற வரலாறு நிர்வாகிக்கு மட்டுமே காட்டப்படும்.</translation>
    </message>
    <message>
        <source>(every kind)</source>
        <translation>(எல்லா வகையும்)</translation>
    </message>
    <message>
        <source>Fro&amp;m</source>
        <translation>முதல்</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>வரை</translation>
    </message>
    <message>
        <source>&amp;Who</source>
        <translation>யார்</translation>
    </message>
    <message>
        <source>&amp;Kind of event</source>
        <translation>நிகழ்வின் வகை</translation>
    </message>
    <message>
        <source>Duradev &amp;No</source>
        <translation>ஆசிரியர் இலக்கம்</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation>உரை</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>வடிகட்டு</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>அழி</translation>
    </message>
    <message>
        <source>History entries</source>
        <translation>வரலாற்றுப் பதிவுகள்</translation>
    </message>
    <message>
        <source>&amp;Verify history</source>
        <translation>வரலாற்றைச் சரிபார்</translation>
    </message>
    <message>
        <source>Check that no entry was changed, removed or inserted outside the program</source>
        <translation>மென்பொருளுக்கு வெளியே எந்தப் பதிவும் மாற்றப்படவோ, நீக்கப்படவோ, செருகப்படவோ இல்லை என்பதைச் சரிபார்</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>அச்சிடு...</translation>
    </message>
    <message>
        <source>Preview the list as shown, to print it or write it to a PDF file</source>
        <translation>காட்டப்பட்டவாறே பட்டியலை முன்னோட்டமிட்டு, அச்சிடு அல்லது PDF கோப்பாக எழுது</translation>
    </message>
    <message>
        <source>Export to &amp;spreadsheet (CSV)...</source>
        <translation>விரிதாளுக்கு ஏற்றுமதிசெய் (CSV)...</translation>
    </message>
    <message>
        <source>Write the list as shown to a spreadsheet file</source>
        <translation>காட்டப்பட்டவாறே பட்டியலை விரிதாள் கோப்பில் எழுது</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>மூடு</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 பதிவு</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 பதிவுகள்</translation>
    </message>
    <message>
        <source>from %1</source>
        <extracomment>Entries from a date on</extracomment>
        <translation>%1 முதல்</translation>
    </message>
    <message>
        <source>to %1</source>
        <extracomment>Entries up to a date</extracomment>
        <translation>%1 வரை</translation>
    </message>
    <message>
        <source>by %1</source>
        <extracomment>Entries by a person</extracomment>
        <translation>செய்தவர்: %1</translation>
    </message>
    <message>
        <source>Duradev No %1</source>
        <translation>ஆசிரியர் இலக்கம் %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>The text searched for, quoted</extracomment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>All entries</source>
        <translation>எல்லாப் பதிவுகளும்</translation>
    </message>
    <message>
        <source>Entries %1</source>
        <extracomment>The filters of a list: &quot;Entries from 2024-01-01, by Administrator&quot;</extracomment>
        <translation>பதிவுகள்: %1</translation>
    </message>
    <message>
        <source>The history is whole: no entry up to entry %1 was changed, removed or inserted outside the program, and every head remembered by this workstation is still in it.</source>
        <translation>வரலாறு முழுமையானது: பதிவு %1 வரை எந்தப் பதிவும் மென்பொருளுக்கு வெளியே மாற்றப்படவோ, நீக்கப்படவோ, செருகப்படவோ இல்லை; இக்கணினி நினைவில் வைத்துள்ள ஒவ்வொரு தலைப் பதிவும் இன்னும் அதில் உள்ளது.</translation>
    </message>
    <message>
        <source>The history is broken at entry %1: %2</source>
        <translation>வரலாறு பதிவு %1 இல் முறிந்துள்ளது: %2</translation>
    </message>
    <message>
        <source>Export to spreadsheet</source>
        <translation>விரிதாளுக்கு ஏற்றுமதிசெய்</translation>
    </message>
    <message>
        <source>%1 written to %2.</source>
        <translation>%2 கோப்பில் %1.</translation>
    </message>
    <message>
        <source>1 entry was</source>
        <translation>1 பதிவு எழுதப்பட்டது</translation>
    </message>
    <message>
        <source>%1 entries were</source>
        <translation>%1 பதிவுகள் எழுதப்பட்டன</translation>
    </message>
</context>
<context>
    <name>rb::ImportDialog</name>
    <message>
        <source>Import teachers</source>
        <translation>ஆசிரியர்களை இறக்குமதிசெய்</translation>
    </message>
    <message>
        <source>(not imported)</source>
        <translation>(இறக்குமதி செய்யப்படாது)</translation>
    </message>
    <message>
        <source>Spreadsheet &amp;file (CSV):</source>
        <translation>விரிதாள் கோப்பு (CSV):</translation>
    </message>
    <message>
        <source>&amp;Choose file...</source>
        <translation>கோப்பைத் தெரிவுசெய்...</translation>
    </message>
    <message>
        <source>Choose spreadsheet file</source>
        <translation>விரிதாள் கோப்பைத் தெரிவுசெய்யவும்</translation>
    </message>
    <message>
        <source>none: no photographs are imported</source>
        <translation>இல்லை: புகைப்படங்கள் எதுவும் இறக்குமதி செய்யப்படாது</translation>
    </message>
    <message>
        <source>P&amp;hotographs folder:</source>
        <translation>புகைப்படக் கோப்புறை:</translation>
    </message>
    <message>
        <source>Choose f&amp;older...</source>
        <translation>கோப்புறையைத் தெரிவுசெய்...</translation>
    </message>
    <message>
        <source>Choose photographs folder</source>
        <translation>புகைப்படக் கோப்புறையைத் தெரிவுசெய்யவும்</translation>
    </message>
    <message>
        <source>&amp;No photographs</source>
        <translation>புகைப்படங்கள் இல்லை</translation>
    </message>
    <message>
        <source>Columns of the file and the teacher column each fills (headings that name a teacher column are matched already; change any that is wrong):</source>
        <translation>கோப்பின் நிரல்களும் ஒவ்வொன்றும் நிரப்பும் ஆசிரியர் நிரலும் (ஆசிரியர் நிரலைக் குறிக்கும் தலைப்புகள் ஏற்கனவே பொருத்தப்பட்டுள்ளன; தவறானவற்றை மாற்றவும்):</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>இறக்குமதி செய்ய வேண்டிய நிரைகள்</translation>
    </message>
    <message>
        <source>Photographs not used</source>
        <translation>பயன்படுத்தப்படாத புகைப்படங்கள்</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>இறக்குமதிசெய்</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>What will be stored, row by row:</source>
        <translation>நிரை நிரையாகச் சேமிக்கப்படுபவை:</translation>
    </message>
    <message>
        <source>Spreadsheet file of teachers</source>
        <translation>ஆசிரியர்களின் விரிதாள் கோப்பு</translation>
    </message>
    <message>
        <source>%1 It is previewed again now: look over the rows before importing.</source>
        <extracomment>%1: why the file is read again (it changed since it was read)</extracomment>
        <translation>%1 அதன் முன்னோட்டம் இப்போது மீண்டும் காட்டப்படுகிறது: இறக்குமதி செய்யும் முன் நிரைகளைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Folder of photographs</source>
        <translation>புகைப்படங்களின் கோப்புறை</translation>
    </message>
    <message>
        <source>(column %1)</source>
        <translation>(நிரல் %1)</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>எ.கா. %1</translation>
    </message>
    <message>
        <source>Teacher column for the file&apos;s column %1</source>
        <translation>கோப்பின் நிரல் %1 இற்கான ஆசிரியர் நிரல்</translation>
    </message>
    <message>
        <source>No column of the file fills %1, which every row needs. Choose the column that holds it above.</source>
        <extracomment>%1: the teacher column that no column of the file fills</extracomment>
        <translation>ஒவ்வொரு நிரைக்கும் தேவையான %1 ஐக் கோப்பின் எந்த நிரலும் நிரப்பவில்லை. அதைக் கொண்டுள்ள நிரலை மேலே தெரிவுசெய்யவும்.</translation>
    </message>
    <message>
        <source>No column of the file fills %1, which every row needs. Choose the column that holds them above.</source>
        <extracomment>%1: the teacher columns that no column of the file fills, separated by commas</extracomment>
        <translation>ஒவ்வொரு நிரைக்கும் தேவையான %1 ஆகியவற்றைக் கோப்பின் எந்த நிரலும் நிரப்பவில்லை. அவற்றைக் கொண்டுள்ள நிரலை மேலே தெரிவுசெய்யவும்.</translation>
    </message>
    <message>
        <source>The file holds no rows of teachers.</source>
        <translation>கோப்பில் ஆசிரியர்களின் நிரைகள் எதுவும் இல்லை.</translation>
    </message>
    <message>
        <source>%1 of %2 rows will be added, %3 refused.</source>
        <translation>%2 நிரைகளில் %1 சேர்க்கப்படும், %3 நிராகரிக்கப்படும்.</translation>
    </message>
    <message>
        <source>Every photograph of the folder belongs to a teacher imported.</source>
        <translation>கோப்புறையிலுள்ள ஒவ்வொரு புகைப்படமும் இறக்குமதி செய்யப்பட்ட ஓர் ஆசிரியருக்குரியது.</translation>
    </message>
    <message>
        <source>Photographs not used:
%1</source>
        <extracomment>%1: the photographs&apos; file names, one a line</extracomment>
        <translation>பயன்படுத்தப்படாத புகைப்படங்கள்:
%1</translation>
    </message>
    <message>
        <source>Storing %1 teachers...</source>
        <translation>%1 ஆசிரியர்கள் சேமிக்கப்படுகின்றனர்...</translation>
    </message>
    <message>
        <source>Nothing has been imported. %1</source>
        <extracomment>%1: why the file could not be read</extracomment>
        <translation>எதுவும் இறக்குமதி செய்யப்படவில்லை. %1</translation>
    </message>
    <message>
        <source>Nothing has been imported: the database refused a row (%1). The rows are checked again now.</source>
        <extracomment>%1: the database&apos;s error number and description</extracomment>
        <translation>எதுவும் இறக்குமதி செய்யப்படவில்லை: தரவுத்தளம் ஒரு நிரையை நிராகரித்தது (%1). நிரைகள் இப்போது மீண்டும் சரிபார்க்கப்படுகின்றன.</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing has been imported.</source>
        <translation>இறக்குமதி ரத்துசெய்யப்பட்டது. எதுவும் இறக்குமதி செய்யப்படவில்லை.</translation>
    </message>
    <message>
        <source>%1 teacher has been added</source>
        <translation>%1 ஆசிரியர் சேர்க்கப்பட்டார்</translation>
    </message>
    <message>
        <source>%1 teachers have been added</source>
        <translation>%1 ஆசிரியர்கள் சேர்க்கப்பட்டனர்</translation>
    </message>
    <message>
        <source>%1 row was refused</source>
        <translation>%1 நிரை நிராகரிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>%1 rows were refused</source>
        <translation>%1 நிரைகள் நிராகரிக்கப்பட்டன</translation>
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
        <translation>சேர்க்கப்பட்டது</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>நிராகரிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Row</source>
        <extracomment>Column header: the row number in the spreadsheet file</extracomment>
        <translation>நிரை</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>முடிவு</translation>
    </message>
    <message>
        <source>Why refused</source>
        <translation>நிராகரிப்புக் காரணம்</translation>
    </message>
</context>
<context>
    <name>rb::IncrementListScreen</name>
    <message>
        <source>Tea No</source>
        <extracomment>Column heading: the teacher&apos;s number, abbreviated.</extracomment>
        <translation>ஆசி. இல.</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column heading: the teacher&apos;s name.</extracomment>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Column heading: the month of the teacher&apos;s salary increment.</extracomment>
        <translation>மாதம்</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Column heading: the day of the month of the teacher&apos;s salary increment.</extracomment>
        <translation>திகதி</translation>
    </message>
    <message>
        <source>Salary Increment Date</source>
        <translation>சம்பள ஏற்றத் திகதி</translation>
    </message>
    <message>
        <source>Teachers with a salary increment in the month</source>
        <translation>மாதத்தில் சம்பள ஏற்றம் பெறும் ஆசிரியர்கள்</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>மூடு</translation>
    </message>
</context>
<context>
    <name>rb::LeavingPanel</name>
    <message>
        <source>Bio data</source>
        <translation>சுயவிபரம்</translation>
    </message>
    <message>
        <source>Transfer</source>
        <extracomment>Button: the teacher leaves this school for another</extracomment>
        <translation>இடமாற்றம்</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>Good Bye</source>
        <extracomment>Button: moves the teacher to the register of transferred teachers</extracomment>
        <translation>விடைகொடு</translation>
    </message>
    <message>
        <source>School Leave Date</source>
        <translation>பாடசாலை விலகல் திகதி</translation>
    </message>
    <message>
        <source>School Leave Reason</source>
        <translation>பாடசாலை விலகல் காரணம்</translation>
    </message>
    <message>
        <source>New School </source>
        <translation>புதிய பாடசாலை </translation>
    </message>
</context>
<context>
    <name>rb::LoginScreen</name>
    <message>
        <source>Specify option for enterring in Rollbook and enter password,Specify User name for Users.</source>
        <translation>வகையைத் தெரிவுசெய்து கடவுச்சொல்லை உள்ளிடவும்; பயனர் எனில் பெயரையும்.</translation>
    </message>
    <message>
        <source>Enter as</source>
        <translation>உள்நுழையும் வகை</translation>
    </message>
    <message>
        <source>Administrator</source>
        <extracomment>A role to log in as</extracomment>
        <translation>நிர்வாகி</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>A role to log in as: an operator</extracomment>
        <translation>பயனர்</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>பயனர் பெயர்:</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>பயனர் பெயர்</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>கடவுச்சொல்:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>கடவுச்சொல்</translation>
    </message>
    <message>
        <source>Click to submit</source>
        <translation>சமர்ப்பிக்கச் சொடுக்கவும்</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>சரி</translation>
    </message>
    <message>
        <source>Cancel to Abort</source>
        <translation>கைவிடச் சொடுக்கவும்</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>மேலதிக விபரங்கள்</translation>
    </message>
    <message>
        <source>More</source>
        <translation>மேலும்</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>குறைவாக</translation>
    </message>
    <message>
        <source>School Name</source>
        <translation>பாடசாலை</translation>
    </message>
    <message>
        <source>&amp;Select School Logo</source>
        <translation>இலச்சினை தெரிவு</translation>
    </message>
    <message>
        <source>C&amp;lear School Logo</source>
        <translation>இலச்சினை நீக்கு</translation>
    </message>
    <message>
        <source>Click to modify</source>
        <translation>மாற்றச் சொடுக்கவும்</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>மாற்று</translation>
    </message>
    <message>
        <source>Apply settings</source>
        <translation>அமைப்புகளைப் பயன்படுத்து</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>பயன்படுத்து</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>மொழி</translation>
    </message>
    <message>
        <source>Select Picture path</source>
        <translation>புகைப்படப் பாதையைத் தெரிவுசெய்யவும்</translation>
    </message>
    <message>
        <source>Path Error</source>
        <translation>பாதைப் பிழை</translation>
    </message>
    <message>
        <source>Enter Correct School Name</source>
        <translation>சரியான பாடசாலைப் பெயரை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Record Added Successfusly!</source>
        <translation>பதிவு வெற்றிகரமாகச் சேர்க்கப்பட்டது!</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>பதிவைச் சேர்</translation>
    </message>
    <message>
        <source>Please Change, Correct School Name and Address</source>
        <translation>தயவுசெய்து பாடசாலையின் பெயரையும் முகவரியையும் திருத்தவும்</translation>
    </message>
    <message>
        <source>Invalid School Name</source>
        <translation>தவறான பாடசாலைப் பெயர்</translation>
    </message>
    <message>
        <source>Invalid enter Catagory.</source>
        <translation>உள்நுழையும் வகை தவறானது.</translation>
    </message>
    <message>
        <source>Invalid catagory</source>
        <translation>தவறான வகை</translation>
    </message>
    <message>
        <source>Please enter password.</source>
        <translation>தயவுசெய்து கடவுச்சொல்லை உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>Password missing</source>
        <translation>கடவுச்சொல் இல்லை</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>கடவுச்சொல் தவறானது.</translation>
    </message>
    <message>
        <source>Acess Denied</source>
        <translation>அனுமதி மறுக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Please enter User name.</source>
        <translation>தயவுசெய்து பயனர் பெயரை உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>Username missing</source>
        <translation>பயனர் பெயர் இல்லை</translation>
    </message>
    <message>
        <source>Invalid password or Id.</source>
        <translation>கடவுச்சொல் அல்லது பயனர் பெயர் தவறானது.</translation>
    </message>
</context>
<context>
    <name>rb::MainWindow</name>
    <message>
        <source>Select Picture path</source>
        <translation>புகைப்படப் பாதையைத் தெரிவுசெய்யவும்</translation>
    </message>
    <message>
        <source>Path Error</source>
        <translation>பாதைப் பிழை</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>நாட்காட்டி</translation>
    </message>
    <message>
        <source>See More details for Login window</source>
        <translation>உள்நுழைவுச் சாளரத்தின் மேலதிக விபரங்களைப் பார்</translation>
    </message>
    <message>
        <source>Are You Sure you want to logoff ?</source>
        <translation>நிச்சயமாக வெளியேற விரும்புகிறீர்களா?</translation>
    </message>
    <message>
        <source>Quillmark</source>
        <extracomment>The title of the log-off question</extracomment>
        <translation>Quillmark</translation>
    </message>
    <message>
        <source>Do you really want to Quit this Software?</source>
        <translation>இந்த மென்பொருளை உண்மையில் மூட விரும்புகிறீர்களா?</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>மென்பொருளை மூடு</translation>
    </message>
</context>
<context>
    <name>rb::NewFolderBox</name>
    <message>
        <source>New Folder</source>
        <translation>புதிய கோப்புறை</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>Name of the new folder</source>
        <translation>புதிய கோப்புறையின் பெயர்</translation>
    </message>
    <message>
        <source>C&amp;reate</source>
        <translation>உருவாக்கு</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>Type a name for the new folder. A folder name cannot contain &quot;/&quot; and cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>புதிய கோப்புறைக்கு ஒரு பெயரைத் தட்டச்சு செய்யவும். கோப்புறைப் பெயரில் &quot;/&quot; இருக்கக்கூடாது; அது &quot;.&quot; அல்லது &quot;..&quot; ஆகவும் இருக்கக்கூடாது.</translation>
    </message>
    <message>
        <source>A file with the name you specified already exists.</source>
        <translation>நீங்கள் குறிப்பிட்ட பெயரில் ஏற்கனவே ஒரு கோப்பு உள்ளது.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>பிழை</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made: %2</source>
        <translation>&quot;%1&quot; கோப்புறையை உருவாக்க முடியவில்லை: %2</translation>
    </message>
</context>
<context>
    <name>rb::OperatorScreen</name>
    <message>
        <source>Data missing</source>
        <translation>தரவு விடுபட்டுள்ளது</translation>
    </message>
    <message>
        <source>Administrator can add new Operator or edit existence Operator profiles.</source>
        <translation>நிர்வாகி புதிய இயக்குநரைச் சேர்க்கலாம் அல்லது உள்ள இயக்குநர்களின் விபரங்களைத் திருத்தலாம்.</translation>
    </message>
    <message>
        <source>Login info.</source>
        <translation>உள்நுழைவு விபரம்</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>பயனர் பெயர்</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>கடவுச்சொல்</translation>
    </message>
    <message>
        <source>Password confirm</source>
        <translation>மீண்டும் கடவுச்சொல்</translation>
    </message>
    <message>
        <source>Personal info</source>
        <translation>தனிப்பட்ட விபரம்</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>முதற் பெயர்</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>இறுதிப் பெயர்</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>மின்னஞ்சல் முகவரி</translation>
    </message>
    <message>
        <source>Phone no.</source>
        <translation>தொலைபேசி இல.</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>பால்</translation>
    </message>
    <message>
        <source>Special note</source>
        <translation>விசேட குறிப்பு</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>முகவரி</translation>
    </message>
    <message>
        <source>This is first Record.</source>
        <translation>இதுவே முதற் பதிவு.</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>முதற் பதிவு</translation>
    </message>
    <message>
        <source>Please enter Operator ID.</source>
        <translation>பயனர் பெயரை உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>Please enter Password.</source>
        <translation>கடவுச்சொல்லை உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>Please enter Password as Varifier so that wrong password can be detected.</source>
        <translation>தவறான கடவுச்சொல்லைக் கண்டறிவதற்காக, உறுதிப்படுத்தலுக்குக் கடவுச்சொல்லை மீண்டும் உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>Please enter Operator first name.</source>
        <translation>இயக்குநரின் முதற் பெயரை உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>Please enter Operator second name.</source>
        <translation>இயக்குநரின் இறுதிப் பெயரை உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>Please select the sex.</source>
        <translation>பாலைத் தெரிவுசெய்யவும்.</translation>
    </message>
    <message>
        <source>Invalid arguments</source>
        <translation>தவறான உள்ளீடுகள்</translation>
    </message>
    <message>
        <source>Please enter Operator contact address.</source>
        <translation>இயக்குநரின் தொடர்பு முகவரியை உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>May be typing mistake,Please re-enter the password.</source>
        <translation>தட்டச்சுப் பிழையாக இருக்கலாம்; கடவுச்சொல்லை மீண்டும் உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>Invalid password</source>
        <translation>தவறான கடவுச்சொல்</translation>
    </message>
    <message>
        <source>An operator with this ID already exists. Please enter another Operator ID.</source>
        <translation>இந்தப் பயனர் பெயருடன் ஏற்கனவே ஓர் இயக்குநர் உள்ளார். வேறு பயனர் பெயரை உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>Record saved successfully.</source>
        <translation>பதிவு வெற்றிகரமாகச் சேமிக்கப்பட்டது.</translation>
    </message>
    <message>
        <source>Execution of command will delete current Datarecord,Are you sure you wan&apos;t to delete Datarecord ?</source>
        <translation>இக்கட்டளை தற்போதைய பதிவை நீக்கும். இப்பதிவை நீக்க நிச்சயமாக விரும்புகிறீர்களா?</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>நீக்கலை உறுதிசெய்</translation>
    </message>
    <message>
        <source>Record deleted Successfully.</source>
        <translation>பதிவு வெற்றிகரமாக நீக்கப்பட்டது.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>நீக்கு</translation>
    </message>
    <message>
        <source>The previous record was last record,Now no record left.</source>
        <translation>முந்திய பதிவே இறுதிப் பதிவு; இப்போது பதிவு எதுவும் இல்லை.</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>இறுதிப் பதிவு</translation>
    </message>
</context>
<context>
    <name>rb::RecordNavigator</name>
    <message>
        <source>Move First</source>
        <translation>முதலாவதற்குச் செல்</translation>
    </message>
    <message>
        <source>Move Previous</source>
        <translation>முந்தியதற்குச் செல்</translation>
    </message>
    <message>
        <source>Move Next</source>
        <translation>அடுத்ததற்குச் செல்</translation>
    </message>
    <message>
        <source>Move Last</source>
        <translation>இறுதிக்குச் செல்</translation>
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
        <translation>தேசிய அடையாள அட்டை இலக்கத்தைச் சரிபார்க்கவும்</translation>
    </message>
    <message>
        <source>Please Check Phone No</source>
        <translation>தொலைபேசி இலக்கத்தைச் சரிபார்க்கவும்</translation>
    </message>
    <message>
        <source>Please Check Mobile No</source>
        <translation>கைபேசி இலக்கத்தைச் சரிபார்க்கவும்</translation>
    </message>
    <message>
        <source>Please Use Numbers Only</source>
        <translation>இலக்கங்களை மட்டும் பயன்படுத்தவும்</translation>
    </message>
    <message>
        <source>The Duradev No shown is not that of a stored teacher. Save or cancel the changes first.</source>
        <translation>காட்டப்படும் ஆசிரியர் இலக்கம் சேமிக்கப்பட்ட ஆசிரியர் ஒருவருடையது அல்ல. முதலில் மாற்றங்களைச் சேமிக்கவும் அல்லது ரத்துசெய்யவும்.</translation>
    </message>
    <message>
        <source>The previous record was last record,Now no record left.</source>
        <translation>முந்திய பதிவே இறுதிப் பதிவு; இப்போது பதிவு எதுவும் இல்லை.</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>இறுதிப் பதிவு</translation>
    </message>
    <message>
        <source>Enter &apos;Reason&apos;</source>
        <translation>&apos;காரணம்&apos; உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Duradev No %1 is already in the register of transferred teachers. Nothing has been moved.</source>
        <translation>ஆசிரியர் இலக்கம் %1 ஏற்கனவே இடமாற்றம் பெற்ற ஆசிரியர்களின் பதிவேட்டில் உள்ளது. எதுவும் நகர்த்தப்படவில்லை.</translation>
    </message>
    <message>
        <source>Leave</source>
        <extracomment>Message title: the teacher leaves the school</extracomment>
        <translation>விலகல்</translation>
    </message>
    <message>
        <source>Record has been suceefully saved.</source>
        <translation>பதிவு வெற்றிகரமாகச் சேமிக்கப்பட்டது.</translation>
    </message>
    <message>
        <source>Saving Record</source>
        <translation>பதிவைச் சேமித்தல்</translation>
    </message>
    <message>
        <source>Are you sure you wan&apos;t to Leave Data record ?</source>
        <translation>இந்த ஆசிரியரின் பதிவை விலகலாகக் குறிக்க நிச்சயமாக விரும்புகிறீர்களா?</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>நீக்கலை உறுதிசெய்</translation>
    </message>
    <message>
        <source>Duradev Record Leave sucessfully.</source>
        <translation>ஆசிரியரின் விலகல் வெற்றிகரமாகப் பதியப்பட்டது.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>நீக்கு</translation>
    </message>
    <message>
        <source>Nothing has been deleted</source>
        <translation>எதுவும் நீக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>Are you sure you wan&apos;t to Transfer to school?</source>
        <translation>இந்த ஆசிரியரை மீண்டும் பாடசாலைக்கு மாற்ற நிச்சயமாக விரும்புகிறீர்களா?</translation>
    </message>
    <message>
        <source>Duradev No %1 is already in the register of serving teachers. The teacher stays in this register.</source>
        <translation>ஆசிரியர் இலக்கம் %1 ஏற்கனவே சேவையிலுள்ள ஆசிரியர்களின் பதிவேட்டில் உள்ளது. ஆசிரியர் இப்பதிவேட்டிலேயே இருப்பார்.</translation>
    </message>
    <message>
        <source>To School</source>
        <extracomment>Message title: the teacher returns to this school</extracomment>
        <translation>மீள்வருகை</translation>
    </message>
    <message>
        <source>Record has been suceefully Transfer.</source>
        <translation>பதிவு வெற்றிகரமாகச் சேவையிலுள்ள ஆசிரியர்களின் பதிவேட்டுக்கு நகர்த்தப்பட்டது.</translation>
    </message>
    <message>
        <source>Nothing has been moved</source>
        <translation>எதுவும் நகர்த்தப்படவில்லை</translation>
    </message>
    <message>
        <source>Edit picture path</source>
        <translation>புகைப்படப் பாதையைத் திருத்து</translation>
    </message>
    <message>
        <source>Path Error</source>
        <translation>பாதைப் பிழை</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be shown as a picture.</source>
        <translation>&quot;%1&quot; கோப்பைப் புகைப்படமாகக் காட்ட முடியாது.</translation>
    </message>
    <message>
        <source>Do you really want to cancel this update?</source>
        <translation>இந்த மாற்றத்தை ரத்துசெய்ய உண்மையில் விரும்புகிறீர்களா?</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>Members Details</source>
        <translation>ஆசிரியர் விபரங்கள்</translation>
    </message>
    <message>
        <source>Detail view</source>
        <translation>விரிவான பார்வை</translation>
    </message>
    <message>
        <source>Individual view</source>
        <translation>தனிப் பார்வை</translation>
    </message>
    <message>
        <source>Change history</source>
        <translation>மாற்ற வரலாறு</translation>
    </message>
    <message>
        <source>Duradev&apos;s Name</source>
        <extracomment>&quot;Duradev&quot; is this program&apos;s word for a teacher on the staff register</extracomment>
        <translation>ஆசிரியரின் பெயர்</translation>
    </message>
    <message>
        <source>Admission  No</source>
        <extracomment>The teacher&apos;s number in the register</extracomment>
        <translation>ஆசிரியர் இலக்கம்</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>புகைப்படக் கோப்பு</translation>
    </message>
    <message>
        <source>Picture Size 160 X 160</source>
        <translation>புகைப்பட அளவு 160 X 160</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>உலாவு</translation>
    </message>
    <message>
        <source>Picture Delete</source>
        <translation>புகைப்படத்தை நீக்கு</translation>
    </message>
    <message>
        <source>Sea&amp;rch</source>
        <translation>தேடு</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>தேடு</translation>
    </message>
    <message>
        <source>View results for Duradev Details</source>
        <extracomment>&quot;Duradev&quot; is this program&apos;s word for a teacher on the staff register</extracomment>
        <translation>ஆசிரியர் விபரத் தேடல் முடிவுகள்</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>தேடல் முடிவுகள்</translation>
    </message>
    <message>
        <source>Record(s)</source>
        <translation>பதிவு(கள்)</translation>
    </message>
    <message>
        <source>The Duradev No must be a whole number from %1 to %2.</source>
        <extracomment>&quot;Duradev No&quot;: the teacher&apos;s number (&quot;Duradev&quot; is this program&apos;s word for a teacher on the staff register)</extracomment>
        <translation>ஆசிரியர் இலக்கம் %1 முதல் %2 வரையான முழுவெண்ணாக இருக்க வேண்டும்.</translation>
    </message>
    <message>
        <source>Member No already exist,please enter anothe No.</source>
        <translation>இந்த ஆசிரியர் இலக்கம் ஏற்கனவே உள்ளது; வேறு இலக்கத்தை உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>School ID exist</source>
        <translation>பாடசாலை அடையாள இலக்கம் ஏற்கனவே உள்ளது</translation>
    </message>
    <message>
        <source>Are you sure you wan&apos;t to delete Datarecord ?</source>
        <translation>இப்பதிவை நீக்க நிச்சயமாக விரும்புகிறீர்களா?</translation>
    </message>
    <message>
        <source>Record deleted sucessfully.</source>
        <translation>பதிவு வெற்றிகரமாக நீக்கப்பட்டது.</translation>
    </message>
    <message>
        <source>This teacher was changed by someone else after you opened it.</source>
        <translation>இந்த ஆசிரியரின் பதிவை நீங்கள் திறந்த பின்னர் வேறொருவர் அதை மாற்றியுள்ளார்.</translation>
    </message>
    <message>
        <source>This teacher is no longer in the register: someone else deleted the teacher or changed the Duradev No after you opened it.</source>
        <translation>இந்த ஆசிரியர் இனி பதிவேட்டில் இல்லை: நீங்கள் திறந்த பின்னர் வேறொருவர் ஆசிரியரை நீக்கியுள்ளார் அல்லது ஆசிரியர் இலக்கத்தை மாற்றியுள்ளார்.</translation>
    </message>
    <message>
        <source>%1 %2; the stored values are shown now.</source>
        <extracomment>%1: that the teacher was changed elsewhere; %2: what was not done, as in &quot;Nothing has been deleted&quot;</extracomment>
        <translation>%1 %2; சேமிக்கப்பட்ட பெறுமதிகள் இப்போது காட்டப்படுகின்றன.</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>%1: that the teacher is no longer in the register; %2: what was not done, as in &quot;Nothing has been deleted&quot;</extracomment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 Press OK to see the stored values (your changes are kept on screen until you do), or Cancel to keep editing.</source>
        <extracomment>%1: that the teacher was changed elsewhere</extracomment>
        <translation>%1 சேமிக்கப்பட்ட பெறுமதிகளைப் பார்க்க சரி என்பதை அழுத்தவும் (அதுவரை உங்கள் மாற்றங்கள் திரையில் இருக்கும்), அல்லது தொடர்ந்து திருத்த ரத்துசெய் என்பதை அழுத்தவும்.</translation>
    </message>
    <message>
        <source>%1 Nothing has been saved.</source>
        <extracomment>%1: that the teacher is no longer in the register</extracomment>
        <translation>%1 எதுவும் சேமிக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>E&amp;xport to spreadsheet (CSV)...</source>
        <translation>விரிதாளுக்கு ஏற்றுமதிசெய் (CSV)...</translation>
    </message>
    <message>
        <source>Write the rows of the grid to a spreadsheet file</source>
        <translation>அட்டவணையின் நிரைகளை விரிதாள் கோப்பில் எழுது</translation>
    </message>
    <message>
        <source>I&amp;mport teachers from spreadsheet...</source>
        <translation>விரிதாளிலிருந்து ஆசிரியர்களை இறக்குமதிசெய்...</translation>
    </message>
    <message>
        <source>Add teachers and their photographs from a spreadsheet file</source>
        <translation>விரிதாள் கோப்பிலிருந்து ஆசிரியர்களையும் அவர்களின் புகைப்படங்களையும் சேர்</translation>
    </message>
    <message>
        <source>Export to spreadsheet</source>
        <translation>விரிதாளுக்கு ஏற்றுமதிசெய்</translation>
    </message>
    <message>
        <source>%1 teacher was written to %2.</source>
        <translation>%1 ஆசிரியரின் பதிவு %2 இல் எழுதப்பட்டது.</translation>
    </message>
    <message>
        <source>%1 teachers were written to %2.</source>
        <translation>%1 ஆசிரியர்களின் பதிவுகள் %2 இல் எழுதப்பட்டன.</translation>
    </message>
</context>
<context>
    <name>rb::ReportPreview</name>
    <message>
        <source>This report is wider than the paper allows: it is shown and printed at %1% of its size.</source>
        <translation>இந்த அறிக்கை தாளில் இடமளிக்கக்கூடியதை விட அகலமானது: அது அதன் அளவின் %1% இல் காட்டப்பட்டு அச்சிடப்படும்.</translation>
    </message>
    <message>
        <source>The fonts this report is laid out in are not installed: texts may not fit their columns. Install %1 to print it as designed.</source>
        <translation>இந்த அறிக்கை வடிவமைக்கப்பட்ட எழுத்துருக்கள் நிறுவப்படவில்லை: உரைகள் அவற்றின் நிரல்களுக்குள் அடங்காமல் போகலாம். வடிவமைக்கப்பட்டவாறு அச்சிட %1 ஐ நிறுவவும்.</translation>
    </message>
    <message>
        <source>%1, preview</source>
        <translation>%1, முன்னோட்டம்</translation>
    </message>
    <message>
        <source>Preview commands</source>
        <translation>முன்னோட்டக் கட்டளைகள்</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>அச்சிடு...</translation>
    </message>
    <message>
        <source>&amp;Export to PDF...</source>
        <translation>PDF ஆக ஏற்றுமதிசெய்...</translation>
    </message>
    <message>
        <source>Export to &amp;spreadsheet (CSV)...</source>
        <translation>விரிதாளுக்கு ஏற்றுமதிசெய் (CSV)...</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>அகலத்துக்குப் பொருத்து</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A zoom: the size of the pages in per cent</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>உருப்பெருக்கம்</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 பக்கம்</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 பக்கங்கள்</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>மூடு</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A command and its shortcut</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Report pages</source>
        <translation>அறிக்கைப் பக்கங்கள்</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF ஆக ஏற்றுமதிசெய்</translation>
    </message>
    <message>
        <source>Exporting to PDF</source>
        <translation>PDF ஆக ஏற்றுமதி செய்யப்படுகிறது</translation>
    </message>
    <message>
        <source>pages</source>
        <extracomment>The steps of the work: &quot;3 of 10 pages&quot;</extracomment>
        <translation>பக்கங்கள்</translation>
    </message>
    <message>
        <source>The export was cancelled: no file has been written.</source>
        <translation>ஏற்றுமதி ரத்துசெய்யப்பட்டது: எந்தக் கோப்பும் எழுதப்படவில்லை.</translation>
    </message>
    <message>
        <source>Export to spreadsheet</source>
        <translation>விரிதாளுக்கு ஏற்றுமதிசெய்</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>%1 ஐ அச்சிடு</translation>
    </message>
    <message>
        <source>Print it anyway?</source>
        <translation>எப்படியும் அச்சிடவா?</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>அச்சிடப்படுகிறது</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>அறிக்கையை அச்சிட முடியவில்லை.</translation>
    </message>
</context>
<context>
    <name>rb::ReportSelectionScreen</name>
    <message>
        <source>January</source>
        <translation>ஜனவரி</translation>
    </message>
    <message>
        <source>February</source>
        <translation>பெப்ரவரி</translation>
    </message>
    <message>
        <source>March</source>
        <translation>மார்ச்</translation>
    </message>
    <message>
        <source>April</source>
        <translation>ஏப்ரல்</translation>
    </message>
    <message>
        <source>May</source>
        <extracomment>The month.</extracomment>
        <translation>மே</translation>
    </message>
    <message>
        <source>June</source>
        <translation>ஜூன்</translation>
    </message>
    <message>
        <source>July</source>
        <translation>ஜூலை</translation>
    </message>
    <message>
        <source>August</source>
        <translation>ஓகஸ்ட்</translation>
    </message>
    <message>
        <source>September</source>
        <translation>செப்டெம்பர்</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ஒக்டோபர்</translation>
    </message>
    <message>
        <source>November</source>
        <translation>நவம்பர்</translation>
    </message>
    <message>
        <source>December</source>
        <translation>டிசம்பர்</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>Shown in the month list before a month is chosen.</extracomment>
        <translation>மாதம்</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>அறிக்கையை அச்சிடு</translation>
    </message>
    <message>
        <source>Details Option</source>
        <translation>விபர விருப்பம்</translation>
    </message>
    <message>
        <source>Minimum 3 Characters</source>
        <translation>குறைந்தது 3 எழுத்துகள்</translation>
    </message>
    <message>
        <source>Subject name</source>
        <translation>பாடத்தின் பெயர்</translation>
    </message>
    <message>
        <source>(Subject Name)</source>
        <translation>(பாடத்தின் பெயர்)</translation>
    </message>
    <message>
        <source>Print details list</source>
        <extracomment>What a screen reader calls the print button of the details options.</extracomment>
        <translation>விபரப் பட்டியலை அச்சிடு</translation>
    </message>
    <message>
        <source>Field Select</source>
        <translation>புலத் தெரிவு</translation>
    </message>
    <message>
        <source>Whole Selection</source>
        <extracomment>An option: the list of every teacher with the three fields chosen below.</extracomment>
        <translation>முழுத் தெரிவு</translation>
    </message>
    <message>
        <source>Individual Selection</source>
        <extracomment>An option: the list of every teacher (or of one sex) with the one field chosen first below.</extracomment>
        <translation>தனித் தெரிவு</translation>
    </message>
    <message>
        <source>Signature Sheet</source>
        <extracomment>An option: the ruled sheet on which every teacher signs.</extracomment>
        <translation>கையொப்பத் தாள்</translation>
    </message>
    <message>
        <source>Duradev List</source>
        <extracomment>An option: the ruled list of every teacher. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member of the register.</extracomment>
        <translation>ஆசிரியர் பட்டியல்</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>புலங்கள்</translation>
    </message>
    <message>
        <source>Duradevl Number</source>
        <extracomment>A field every field list prints: the teacher&apos;s number. &quot;Duradev&quot; is this program&apos;s word for a teacher or staff member of the register.</extracomment>
        <translation>ஆசிரியர் இலக்கம்</translation>
    </message>
    <message>
        <source>Duradev Name</source>
        <extracomment>A field every field list prints: the teacher&apos;s name.</extracomment>
        <translation>ஆசிரியர் பெயர்</translation>
    </message>
    <message>
        <source>Field %1</source>
        <extracomment>What a screen reader calls the first, second and third field list; %1 is its number.</extracomment>
        <translation>புலம் %1</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>ஆண்</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>பெண்</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>An option: teachers of both sexes.</extracomment>
        <translation>அனைவரும்</translation>
    </message>
    <message>
        <source>Print field list</source>
        <extracomment>What a screen reader calls the print buttons of the field options.</extracomment>
        <translation>புலப் பட்டியலை அச்சிடு</translation>
    </message>
    <message>
        <source>Experience </source>
        <extracomment>The title of the frame of experience lists and salary increments.</extracomment>
        <translation>அனுபவம் </translation>
    </message>
    <message>
        <source>Salary Increment</source>
        <translation>சம்பள ஏற்றம்</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>இந்த மாதம்</translation>
    </message>
    <message>
        <source>Select Month</source>
        <translation>வேறு மாதம்</translation>
    </message>
    <message>
        <source>&amp;Increment Date </source>
        <extracomment>A button: shows the teachers whose salary increment falls in the month chosen.</extracomment>
        <translation>சம்பள ஏற்றத் திகதி </translation>
    </message>
    <message>
        <source>Experience from (years, at least)</source>
        <translation>அனுபவம் முதல் (வருடங்கள், குறைந்தது)</translation>
    </message>
    <message>
        <source>Experience to (years, less than)</source>
        <translation>அனுபவம் வரை (வருடங்கள், இதைவிடக் குறைவு)</translation>
    </message>
    <message>
        <source>Print experience list</source>
        <extracomment>What a screen reader calls the print button of the experience lists.</extracomment>
        <translation>அனுபவப் பட்டியலை அச்சிடு</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>மூடு</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The last item of the month list: no month, so the increment list shows nobody.</extracomment>
        <translation>எதுவுமில்லை</translation>
    </message>
    <message>
        <source>The list could not be read from the database.
%1</source>
        <extracomment>%1 is the database&apos;s own description of the failure.</extracomment>
        <translation>தரவுத்தளத்திலிருந்து பட்டியலை வாசிக்க முடியவில்லை.
%1</translation>
    </message>
    <message>
        <source>Please select Field</source>
        <translation>புலத்தைத் தெரிவுசெய்யவும்</translation>
    </message>
    <message>
        <source>Invalid Range</source>
        <translation>தவறான வரம்பு</translation>
    </message>
    <message>
        <source>Error Selection</source>
        <translation>தெரிவுப் பிழை</translation>
    </message>
    <message>
        <source>Please select month</source>
        <translation>மாதத்தைத் தெரிவுசெய்யவும்</translation>
    </message>
    <message>
        <source>Month Error</source>
        <translation>மாதப் பிழை</translation>
    </message>
    <message>
        <source>The increment list could not be read from the database.
%1</source>
        <extracomment>%1 is the database&apos;s own description of the failure.</extracomment>
        <translation>தரவுத்தளத்திலிருந்து சம்பள ஏற்றப் பட்டியலை வாசிக்க முடியவில்லை.
%1</translation>
    </message>
</context>
<context>
    <name>rb::ReturnPanel</name>
    <message>
        <source>To School</source>
        <extracomment>Button: the teacher returns to this school (back to the register of serving teachers)</extracomment>
        <translation>பாடசாலைக்கு</translation>
    </message>
    <message>
        <source>Pension</source>
        <translation>ஓய்வூதியம்</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>மூடு</translation>
    </message>
</context>
<context>
    <name>rb::SearchPanel</name>
    <message>
        <source>Search By</source>
        <translation>தேடும் முறை</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>%1 Record(s) found</source>
        <translation>%1 பதிவு(கள்) கண்டறியப்பட்டன</translation>
    </message>
</context>
<context>
    <name>rb::ServiceDatesPanel</name>
    <message>
        <source>Pension</source>
        <translation>ஓய்வூதியம்</translation>
    </message>
    <message>
        <source>After 57</source>
        <translation>57 இன் பின்</translation>
    </message>
    <message>
        <source>After 60</source>
        <translation>60 இன் பின்</translation>
    </message>
    <message>
        <source>Pension Date</source>
        <translation>ஓய்வுபெறும் திகதி</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>சரி</translation>
    </message>
</context>
<context>
    <name>rb::SettingsScreen</name>
    <message>
        <source>Field missing</source>
        <translation>புலம் நிரப்பப்படவில்லை</translation>
    </message>
    <message>
        <source>Improper value</source>
        <translation>பொருத்தமற்ற பெறுமதி</translation>
    </message>
    <message>
        <source>in ms</source>
        <translation>ms இல்</translation>
    </message>
    <message>
        <source>Who changed what: the history of changes</source>
        <translation>யார் எதை மாற்றினார்: மாற்ற வரலாறு</translation>
    </message>
    <message>
        <source>Histor&amp;y</source>
        <translation>வரலாறு</translation>
    </message>
    <message>
        <source>To change Operators and  Administrators password related informations click &apos;Change&apos; and after compliting click &apos;Apply&apos; to apply settings.Click Default for default settings.</source>
        <translation>இயக்குநர், நிர்வாகி கடவுச்சொற்களை மாற்ற &apos;மாற்று&apos; என்பதையும், முடிந்ததும் &apos;பயன்படுத்து&apos; என்பதையும் சொடுக்கவும். இயல்புநிலைக்கு &apos;இயல்புநிலை&apos; என்பதைச் சொடுக்கவும்.</translation>
    </message>
    <message>
        <source>Password settings</source>
        <translation>கடவுச்சொல் அமைப்புகள்</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>கடவுச்சொல்</translation>
    </message>
    <message>
        <source>Password confirm</source>
        <translation>மீண்டும் கடவுச்சொல்</translation>
    </message>
    <message>
        <source>Open form</source>
        <translation>படிவம் திறக்கும் இடம்</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>மேல் இடது</translation>
    </message>
    <message>
        <source>Screen center</source>
        <translation>திரையின் மையம்</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>இயல்புநிலை</translation>
    </message>
    <message>
        <source>Splash screen stay time</source>
        <translation>தொடக்கத் திரை தோன்றும் நேரம்</translation>
    </message>
    <message>
        <source>Welcome screen stay time</source>
        <translation>வரவேற்புத் திரை தோன்றும் நேரம்</translation>
    </message>
    <message>
        <source>Show welcome screen at startup</source>
        <translation>வரவேற்புத் திரையைக் காட்டு</translation>
    </message>
    <message>
        <source>Set Default settings</source>
        <translation>இயல்புநிலை அமைப்புகளை அமை</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>இயல்புநிலை</translation>
    </message>
    <message>
        <source>Click to modify</source>
        <translation>மாற்றச் சொடுக்கவும்</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>மாற்று</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>சரி</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>சரி</translation>
    </message>
    <message>
        <source>Apply settings</source>
        <translation>அமைப்புகளைப் பயன்படுத்து</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>பயன்படுத்து</translation>
    </message>
    <message>
        <source>Please enter splashscreen stay time in ms.</source>
        <translation>தொடக்கத் திரை தோன்றும் நேரத்தை ms இல் உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>Please enter Welcome screen stay time in ms.</source>
        <translation>வரவேற்புத் திரை தோன்றும் நேரத்தை ms இல் உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>Please enter Password.</source>
        <translation>கடவுச்சொல்லை உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>Please enter Passwordconfirm.</source>
        <translation>கடவுச்சொல்லை மீண்டும் உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>Splash screen stay time mustbe Numeric.</source>
        <translation>தொடக்கத் திரை தோன்றும் நேரம் இலக்கங்களாக இருக்க வேண்டும்.</translation>
    </message>
    <message>
        <source>Welcome screen stay time mustbe Numeric.</source>
        <translation>வரவேற்புத் திரை தோன்றும் நேரம் இலக்கங்களாக இருக்க வேண்டும்.</translation>
    </message>
    <message>
        <source>May be typing mistake,plese verify the password.</source>
        <translation>தட்டச்சுப் பிழையாக இருக்கலாம், கடவுச்சொல்லைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Invalid password</source>
        <translation>தவறான கடவுச்சொல்</translation>
    </message>
    <message>
        <source>Splash screen stay time must be from 0 to %1 ms.</source>
        <translation>தொடக்கத் திரை தோன்றும் நேரம் 0 முதல் %1 ms வரை இருக்க வேண்டும்.</translation>
    </message>
    <message>
        <source>Welcome screen stay time must be from 0 to %1 ms.</source>
        <translation>வரவேற்புத் திரை தோன்றும் நேரம் 0 முதல் %1 ms வரை இருக்க வேண்டும்.</translation>
    </message>
    <message>
        <source>Changes are Applied.</source>
        <translation>மாற்றங்கள் பயன்படுத்தப்பட்டன.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>சேமி</translation>
    </message>
    <message>
        <source>Default Changes are Applied.</source>
        <translation>இயல்புநிலை அமைப்புகள் பயன்படுத்தப்பட்டன.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
</context>
<context>
    <name>rb::SetupSecretsDialog</name>
    <message>
        <source>Copy</source>
        <translation>நகலெடு</translation>
    </message>
    <message>
        <source>%1: the new database&apos;s secrets</source>
        <translation>%1: புதிய தரவுத்தளத்தின் இரகசியங்கள்</translation>
    </message>
    <message>
        <source>The database was created in &quot;%1&quot;.

Its administrator password and database key are shown now, and never again. Write them down and keep them with the school&apos;s records: log in as Administrator with the password, and every backup of the database can only be opened with the key.</source>
        <translation>தரவுத்தளம் &quot;%1&quot; இல் உருவாக்கப்பட்டது.

அதன் நிர்வாகி கடவுச்சொல்லும் தரவுத்தளத் திறவுகோலும் இப்போது மட்டுமே காட்டப்படுகின்றன, மீண்டும் ஒருபோதும் காட்டப்படமாட்டா. அவற்றை எழுதிப் பாடசாலையின் ஆவணங்களுடன் வைத்திருக்கவும்: கடவுச்சொல்லுடன் நிர்வாகியாக உள்நுழையலாம்; தரவுத்தளத்தின் ஒவ்வொரு காப்புப் பிரதியையும் திறவுகோலால் மட்டுமே திறக்க முடியும்.</translation>
    </message>
    <message>
        <source>Administrator password:</source>
        <translation>நிர்வாகி கடவுச்சொல்:</translation>
    </message>
    <message>
        <source>Database key:</source>
        <translation>தரவுத்தளத் திறவுகோல்:</translation>
    </message>
    <message>
        <source>I have written down the administrator password and the database key</source>
        <translation>நிர்வாகி கடவுச்சொல்லையும் தரவுத்தளத் திறவுகோலையும் எழுதி வைத்துவிட்டேன்</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>தொடர்க</translation>
    </message>
</context>
<context>
    <name>rb::SplashScreen</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>பதிப்பு %1.%2.%3</translation>
    </message>
    <message>
        <source>Staff records for schools</source>
        <translation>பாடசாலை ஆளணிப் பதிவுகள்</translation>
    </message>
</context>
<context>
    <name>rb::TeacherForm</name>
    <message>
        <source>Duradev No</source>
        <extracomment>The teacher&apos;s number. &quot;Duradev&quot; is this program&apos;s word for a teacher on the staff register</extracomment>
        <translation>ஆசிரியர் இலக்கம்</translation>
    </message>
    <message>
        <source>Salary Sheet No</source>
        <translation>சம்பளத் தாள் இலக்கம்</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Form of address (Rev., Mr., Mrs., Miss.)</extracomment>
        <translation>பட்டம்</translation>
    </message>
    <message>
        <source>Denoted by  Initials</source>
        <extracomment>The names that the initials of &quot;Name with Initials&quot; stand for</extracomment>
        <translation>முதலெழுத்துகள் குறிக்கும் பெயர்கள்</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>முகவரி</translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation>முகவரி வரி 2</translation>
    </message>
    <message>
        <source>Address line 3</source>
        <translation>முகவரி வரி 3</translation>
    </message>
    <message>
        <source>Family Members</source>
        <translation>குடும்ப அங்கத்தவர்கள்</translation>
    </message>
    <message>
        <source>Wife/Husband Name</source>
        <translation>மனைவி/கணவர் பெயர்</translation>
    </message>
    <message>
        <source>Occupation</source>
        <extracomment>The occupation of the wife or husband</extracomment>
        <translation>தொழில்</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Caption above the children&apos;s names</extracomment>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>Grade/Occupation</source>
        <extracomment>Caption above the children&apos;s school grades or occupations</extracomment>
        <translation>தரம்/தொழில்</translation>
    </message>
    <message>
        <source>Appointed Sub:</source>
        <extracomment>The subject the teacher was appointed to teach</extracomment>
        <translation>நியமனப் பாடம்:</translation>
    </message>
    <message>
        <source>Present Sub:</source>
        <extracomment>The subject the teacher teaches now</extracomment>
        <translation>தற்போதைய பாடம்:</translation>
    </message>
    <message>
        <source>Common Name</source>
        <extracomment>The name the teacher is commonly known by</extracomment>
        <translation>வழங்கு பெயர்</translation>
    </message>
    <message>
        <source>Child %1 name</source>
        <translation>பிள்ளை %1 இன் பெயர்</translation>
    </message>
    <message>
        <source>Child %1 grade or occupation</source>
        <translation>பிள்ளை %1 இன் தரம் அல்லது தொழில்</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>தரம்</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>பால்</translation>
    </message>
    <message>
        <source>NIC</source>
        <extracomment>National Identity Card number</extracomment>
        <translation>தே.அ.அ. இலக்கம்</translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation>இனம்</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>தொலைபேசி</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>கைபேசி</translation>
    </message>
    <message>
        <source>Ed Qua</source>
        <extracomment>Educational qualification, abbreviated</extracomment>
        <translation>கல்வித் தகைமை</translation>
    </message>
    <message>
        <source>Pro Qua</source>
        <extracomment>Professional qualification, abbreviated</extracomment>
        <translation>தொழில்சார் தகைமை</translation>
    </message>
    <message>
        <source>Civil Status</source>
        <translation>சிவில் நிலை</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>சமயம்</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>பிறந்த திகதி</translation>
    </message>
    <message>
        <source>mm/dd/yyyy</source>
        <extracomment>Hint beside the birth date box: month, day, year</extracomment>
        <translation>mm/dd/yyyy</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>மின்னஞ்சல்</translation>
    </message>
    <message>
        <source>House</source>
        <translation>இல்லம்</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>The frame of the teacher&apos;s service dates</extracomment>
        <translation>சேவை வரலாறு</translation>
    </message>
    <message>
        <source>First Appo:  Date</source>
        <extracomment>Date of the first appointment as a teacher</extracomment>
        <translation>முதல் நியமனத் திகதி</translation>
    </message>
    <message>
        <source>This School Appo: Date</source>
        <extracomment>Date of the appointment to this school</extracomment>
        <translation>இப்பாடசாலைக்கு நியமிக்கப்பட்ட திகதி</translation>
    </message>
    <message>
        <source>Previous School</source>
        <translation>முந்திய பாடசாலை</translation>
    </message>
    <message>
        <source>Salary Incre: Date</source>
        <extracomment>Date of the salary increment</extracomment>
        <translation>சம்பள ஏற்றத் திகதி</translation>
    </message>
    <message>
        <source>Transfer Date</source>
        <translation>இடமாற்றத் திகதி</translation>
    </message>
    <message>
        <source>Reason</source>
        <extracomment>Why the teacher left the school</extracomment>
        <translation>காரணம்</translation>
    </message>
    <message>
        <source>New School Name</source>
        <translation>புதிய பாடசாலையின் பெயர்</translation>
    </message>
</context>
<context>
    <name>rb::TeacherHistoryView</name>
    <message>
        <source>History of changes of the teacher shown</source>
        <translation>காட்டப்படும் ஆசிரியரின் மாற்ற வரலாறு</translation>
    </message>
    <message>
        <source>No stored teacher is shown.</source>
        <translation>சேமித்த ஆசிரியர் காட்டப்படவில்லை.</translation>
    </message>
    <message>
        <source>The history of Duradev No %1 could not be read: %2</source>
        <translation>ஆசிரியர் இலக்கம் %1 இன் வரலாற்றை வாசிக்க முடியவில்லை: %2</translation>
    </message>
    <message>
        <source>History of changes of Duradev No %1: %2</source>
        <translation>ஆசிரியர் இலக்கம் %1 இன் மாற்ற வரலாறு: %2</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 பதிவு</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 பதிவுகள்</translation>
    </message>
</context>
<context>
    <name>rb::WelcomeCard</name>
    <message>
        <source>User name</source>
        <translation>பயனர் பெயர்</translation>
    </message>
    <message>
        <source>Login at :</source>
        <translation>உள்நுழைந்த நேரம் :</translation>
    </message>
    <message>
        <source>Today :</source>
        <translation>இன்று :</translation>
    </message>
    <message>
        <source>Login at:%1</source>
        <translation>உள்நுழைந்த நேரம்:%1</translation>
    </message>
    <message>
        <source>Today:%1</source>
        <translation>இன்று:%1</translation>
    </message>
</context>
</TS>
