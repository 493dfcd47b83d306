<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>The moon in your menu bar.</source>
        <translation>Der Mond in Ihrer Menüleiste.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Window title: %1 is the application&apos;s name.</extracomment>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <extracomment>The one button of an alert that only informs.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage:</source>
        <extracomment>The start of --help; the lines after it are indented to line up with what follows it.</extracomment>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Without arguments Selenar shows the Moon in the status area.</source>
        <translation>Ohne Argumente zeigt Selenar den Mond im Statusbereich.</translation>
    </message>
    <message>
        <source>write the menu&apos;s information lines, one per line</source>
        <translation>die Informationszeilen des Menüs ausgeben, eine pro Zeile</translation>
    </message>
    <message>
        <source>write one line of JSON for status bars (text, tooltip, class, alt, percentage)</source>
        <translation>eine JSON-Zeile für Statusleisten ausgeben (text, tooltip, class, alt, percentage)</translation>
    </message>
    <message>
        <source>draw the status icon into a PNG file (&quot;-&quot;: standard output)</source>
        <translation>das Statussymbol in eine PNG-Datei zeichnen („-“: Standardausgabe)</translation>
    </message>
    <message>
        <source>the icon&apos;s width and height in pixels, 1 to 4096 (default 36)</source>
        <translation>Breite und Höhe des Symbols in Pixeln, 1 bis 4096 (Vorgabe 36)</translation>
    </message>
    <message>
        <source>draw for a dark background</source>
        <translation>für einen dunklen Hintergrund zeichnen</translation>
    </message>
    <message>
        <source>draw for a light background (the default)</source>
        <translation>für einen hellen Hintergrund zeichnen (Vorgabe)</translation>
    </message>
    <message>
        <source>draw the ring that marks a new or full moon due within 24 hours</source>
        <translation>den Ring zeichnen, der einen Neu- oder Vollmond in den nächsten 24 Stunden anzeigt</translation>
    </message>
    <message>
        <source>draw the Moon as seen from the southern hemisphere</source>
        <translation>den Mond so zeichnen, wie er von der Südhalbkugel aus erscheint</translation>
    </message>
    <message>
        <source>use TIME instead of the clock: ISO 8601 with a zone offset or Z</source>
        <translation>TIME statt der Uhrzeit verwenden: ISO 8601 mit Zonenversatz oder Z</translation>
    </message>
    <message>
        <source>(2023-11-14T22:13:20Z, 2023-11-14T23:13+01:00) or Unix seconds</source>
        <translation>(2023-11-14T22:13:20Z, 2023-11-14T23:13+01:00) oder Unix-Sekunden</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>diesen Text anzeigen</translation>
    </message>
    <message>
        <source>show the version and build</source>
        <translation>Version und Build anzeigen</translation>
    </message>
    <message>
        <source>%1 needs --icon FILE.png</source>
        <translation>%1 erwartet --icon FILE.png</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>konnte nicht auf die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>%1 cannot be combined with %2</source>
        <translation>%1 kann nicht mit %2 kombiniert werden</translation>
    </message>
    <message>
        <source>--icon needs a FILE.png</source>
        <translation>--icon erwartet eine FILE.png</translation>
    </message>
    <message>
        <source>--at is given twice</source>
        <translation>--at ist zweimal angegeben</translation>
    </message>
    <message>
        <source>--at needs a TIME</source>
        <translation>--at erwartet eine TIME</translation>
    </message>
    <message>
        <source>--size is given twice</source>
        <translation>--size ist zweimal angegeben</translation>
    </message>
    <message>
        <source>--size needs PX</source>
        <translation>--size erwartet PX</translation>
    </message>
    <message>
        <source>--size %1 is not a whole number of pixels from 1 to 4096</source>
        <translation>--size %1 ist keine ganze Pixelzahl von 1 bis 4096</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>--at needs --print, --json or --icon</source>
        <translation>--at erwartet --print, --json oder --icon</translation>
    </message>
    <message>
        <source>nothing to do: give --print, --json, --icon or --help</source>
        <translation>nichts zu tun: --print, --json, --icon oder --help angeben</translation>
    </message>
    <message>
        <source>--at %1 is neither an ISO 8601 time with a zone offset or Z nor Unix seconds</source>
        <translation>--at %1 ist weder eine ISO-8601-Zeit mit Zonenversatz oder Z noch eine Zahl von Unix-Sekunden</translation>
    </message>
    <message>
        <source>--at %1 lies outside the years 1 to 9999</source>
        <translation>--at %1 liegt außerhalb der Jahre 1 bis 9999</translation>
    </message>
</context>
<context>
    <name>Icon</name>
    <message>
        <source>The icon size must be a positive number of pixels, not %1.</source>
        <translation>Die Symbolgröße muss eine positive Pixelzahl sein, nicht %1.</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %1 pixel icon.</source>
        <translation>Nicht genug Speicher für ein Symbol mit %1 × %1 Pixeln.</translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>Move Selenar to the Applications folder</source>
        <translation>Selenar in den Ordner „Applications“ verschieben</translation>
    </message>
    <message>
        <source>Selenar is running from a temporary location, which stops Launch at Login and automatic updates from working. Selenar will move itself to the Applications folder and relaunch.</source>
        <translation>Selenar läuft von einem temporären Ort aus. Dort funktionieren „Beim Anmelden starten“ und automatische Updates nicht. Selenar verschiebt sich in den Ordner „Applications“ und startet neu.</translation>
    </message>
    <message>
        <source>Move and Relaunch</source>
        <translation>Verschieben und neu starten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Could not move Selenar</source>
        <translation>Selenar konnte nicht verschoben werden</translation>
    </message>
    <message>
        <source>Drag Selenar.app into the Applications folder in your file manager, then open it again.</source>
        <translation>Ziehen Sie Selenar.app in Ihrer Dateiverwaltung in den Ordner „Applications“ und öffnen Sie es erneut.</translation>
    </message>
    <message>
        <source>Move Selenar to your Applications folder?</source>
        <translation>Selenar in Ihren Ordner „Applications“ verschieben?</translation>
    </message>
    <message>
        <source>Selenar is running from %1. It will move itself to your Applications folder and reopen. That needs no administrator password, and the copy you downloaded goes to the Trash.</source>
        <translation>Selenar läuft aus %1. Es verschiebt sich in Ihren Ordner „Applications“ und öffnet sich erneut. Dafür ist kein Administratorpasswort nötig, und die heruntergeladene Kopie kommt in den Papierkorb.</translation>
    </message>
    <message>
        <source>Move and Reopen</source>
        <translation>Verschieben und erneut öffnen</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Drag Selenar.app into your Applications folder in your file manager, then open it again.</source>
        <translation>Ziehen Sie Selenar.app in Ihrer Dateiverwaltung in Ihren Ordner „Applications“ und öffnen Sie es erneut.</translation>
    </message>
    <message>
        <source>Selenar is already running from %1</source>
        <translation>Selenar läuft bereits aus %1</translation>
    </message>
    <message>
        <source>There is no Applications folder to move Selenar to.</source>
        <translation>Es gibt keinen Ordner „Applications“, in den Selenar verschoben werden kann.</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>There is no application bundle to start at login.</source>
        <translation>Es gibt kein Programmpaket, das beim Anmelden gestartet werden könnte.</translation>
    </message>
    <message>
        <source>The bundle identifier cannot name an autostart entry: %1</source>
        <translation>Die Paketkennung taugt nicht als Name eines Autostart-Eintrags: %1</translation>
    </message>
    <message>
        <source>The application&apos;s path cannot be written in an autostart entry: %1</source>
        <translation>Der Pfad des Programms lässt sich nicht in einen Autostart-Eintrag schreiben: %1</translation>
    </message>
    <message>
        <source>There is no home folder to keep the autostart entry in.</source>
        <translation>Es gibt keinen persönlichen Ordner für den Autostart-Eintrag.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>About Selenar</source>
        <translation>Über Selenar</translation>
    </message>
    <message>
        <source>Quit Selenar</source>
        <translation>Selenar beenden</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Highlight Upcoming Full Moon</source>
        <translation>Bevorstehenden Vollmond hervorheben</translation>
    </message>
    <message>
        <source>Highlight Upcoming New Moon</source>
        <translation>Bevorstehenden Neumond hervorheben</translation>
    </message>
    <message>
        <source>Show the Moon as Seen from the Southern Hemisphere</source>
        <translation>Mond wie von der Südhalbkugel aus zeigen</translation>
    </message>
    <message>
        <source>Notify Me of Full and New Moons</source>
        <translation>Bei Voll- und Neumond benachrichtigen</translation>
    </message>
    <message>
        <source>Panel Color: Automatic</source>
        <extracomment>Radio item: the icon follows the panel&apos;s colour as the desktop reports it.</extracomment>
        <translation>Leistenfarbe: automatisch</translation>
    </message>
    <message>
        <source>Panel Color: Dark</source>
        <translation>Leistenfarbe: dunkel</translation>
    </message>
    <message>
        <source>Panel Color: Light</source>
        <translation>Leistenfarbe: hell</translation>
    </message>
    <message>
        <source>Illumination: %1%</source>
        <extracomment>Menu line: %1 is a whole percentage, 0 to 100.</extracomment>
        <translation>Beleuchtet: %1&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>Moon age: %1 days</source>
        <extracomment>Menu line: days since the last new moon. %1 always has one decimal (3.5), already written with the language&apos;s decimal mark; the form is chosen by the whole days before it.</extracomment>
        <translation>
            <numerusform>Mondalter: %1 Tage</numerusform>
            <numerusform>Mondalter: %1 Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Next New Moon: %1</source>
        <extracomment>Menu line: %1 is a medium date and a short time.</extracomment>
        <translation>Nächster Neumond: %1</translation>
    </message>
    <message>
        <source>Next Full Moon: %1</source>
        <extracomment>Menu line: %1 is a medium date and a short time.</extracomment>
        <translation>Nächster Vollmond: %1</translation>
    </message>
    <message>
        <source>New Moon today at %1</source>
        <extracomment>Event line: %1 is a short time.</extracomment>
        <translation>Neumond heute um %1</translation>
    </message>
    <message>
        <source>Full Moon today at %1</source>
        <translation>Vollmond heute um %1</translation>
    </message>
    <message>
        <source>New Moon tomorrow at %1</source>
        <extracomment>Event line: %1 is a short time.</extracomment>
        <translation>Neumond morgen um %1</translation>
    </message>
    <message>
        <source>Full Moon tomorrow at %1</source>
        <translation>Vollmond morgen um %1</translation>
    </message>
    <message>
        <source>New Moon %1</source>
        <extracomment>Event line: %1 is a medium date and a short time.</extracomment>
        <translation>Neumond am %1</translation>
    </message>
    <message>
        <source>Full Moon %1</source>
        <translation>Vollmond am %1</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>New Moon today</source>
        <extracomment>Notification summary: the event is due later today.</extracomment>
        <translation>Neumond heute</translation>
    </message>
    <message>
        <source>Full Moon today</source>
        <translation>Vollmond heute</translation>
    </message>
    <message>
        <source>New Moon tomorrow</source>
        <extracomment>Notification summary: the event is due tomorrow.</extracomment>
        <translation>Neumond morgen</translation>
    </message>
    <message>
        <source>Full Moon tomorrow</source>
        <translation>Vollmond morgen</translation>
    </message>
    <message>
        <source>New Moon on %1</source>
        <extracomment>Notification summary when the event is neither today nor tomorrow: %1 is a medium date.</extracomment>
        <translation>Neumond am %1</translation>
    </message>
    <message>
        <source>Full Moon on %1</source>
        <translation>Vollmond am %1</translation>
    </message>
    <message>
        <source>at %1 · %2% illuminated</source>
        <extracomment>Notification body under the summary: %1 is the event&apos;s short time, %2 the Moon&apos;s illumination now as a whole percentage.</extracomment>
        <translation>um %1 · zu %2 % beleuchtet</translation>
    </message>
    <message>
        <source>Selenar needs AppIndicator</source>
        <extracomment>Notification summary on GNOME when no status area shows Selenar&apos;s icon. Short: GNOME&apos;s notification list shows about 26 characters of it.</extracomment>
        <translation>Selenar braucht AppIndicator</translation>
    </message>
    <message>
        <source>Selenar is running, but GNOME Shell shows its Moon only with the AppIndicator extension. Install the package gnome-shell-extension-appindicator, log in again, then turn the extension on in the Extensions app or run: gnome-extensions enable ubuntu-appindicators@ubuntu.com</source>
        <extracomment>Notification body under that summary; GNOME&apos;s banner shows six lines of it. Keep the package name and the command exactly; name the Extensions app as GNOME does in the language.</extracomment>
        <translation>Selenar läuft, aber GNOME Shell zeigt den Mond nur mit der Erweiterung AppIndicator. Installieren Sie das Paket gnome-shell-extension-appindicator, melden Sie sich neu an und schalten Sie die Erweiterung in „Erweiterungen“ ein oder führen Sie aus: gnome-extensions enable ubuntu-appindicators@ubuntu.com</translation>
    </message>
</context>
<context>
    <name>PhaseName</name>
    <message>
        <source>New Moon</source>
        <extracomment>Name of the Moon&apos;s phase: shown after the phase symbol in the menu, at the start of the tooltip.</extracomment>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <extracomment>Name of the Moon&apos;s phase: shown after the phase symbol in the menu, at the start of the tooltip.</extracomment>
        <translation>Zunehmende Sichel</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <extracomment>Name of the Moon&apos;s phase. Half of the disk lit, before full.</extracomment>
        <translation>Erstes Viertel</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <extracomment>Name of the Moon&apos;s phase. More than half lit, before full.</extracomment>
        <translation>Zunehmender Dreiviertelmond</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <extracomment>Name of the Moon&apos;s phase.</extracomment>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <extracomment>Name of the Moon&apos;s phase. More than half lit, after full.</extracomment>
        <translation>Abnehmender Dreiviertelmond</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <extracomment>Name of the Moon&apos;s phase. Half of the disk lit, after full.</extracomment>
        <translation>Letztes Viertel</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <extracomment>Name of the Moon&apos;s phase.</extracomment>
        <translation>Abnehmende Sichel</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>“%1” could not be changed</source>
        <extracomment>Alert title: %1 is the menu item&apos;s own title.</extracomment>
        <translation>„%1“ konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>Selenar could not store the new value, so the setting stays as it was.</source>
        <translation>Selenar konnte den neuen Wert nicht speichern, daher bleibt die Einstellung unverändert.</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>%1% illuminated</source>
        <extracomment>Tooltip, after the phase name and a dash: %1 is a whole percentage.</extracomment>
        <translation>zu %1&#xa0;% beleuchtet</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Your package manager keeps Selenar up to date</source>
        <translation>Ihre Paketverwaltung hält Selenar aktuell</translation>
    </message>
    <message>
        <source>This copy was installed from a package, so it does not update itself: new versions come with your system&apos;s software updates.</source>
        <translation>Diese Kopie wurde aus einem Paket installiert und aktualisiert sich daher nicht selbst: Neue Versionen kommen mit den Software-Aktualisierungen Ihres Systems.</translation>
    </message>
    <message>
        <source>This copy of Selenar was built without an update source.</source>
        <translation>Diese Kopie von Selenar wurde ohne Update-Quelle gebaut.</translation>
    </message>
    <message>
        <source>It does not look for newer versions; get them where you got this copy.</source>
        <translation>Sie sucht nicht nach neueren Versionen; diese erhalten Sie dort, wo Sie diese Kopie bekommen haben.</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>Suche nach Updates fehlgeschlagen</translation>
    </message>
    <message>
        <source>The update address is not a secure web address (https).</source>
        <translation>Die Update-Adresse ist keine sichere Webadresse (https).</translation>
    </message>
    <message>
        <source>Selenar is up to date</source>
        <translation>Selenar ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>Version %1 is the latest.</source>
        <translation>Version %1 ist die neueste.</translation>
    </message>
    <message>
        <source>The update information was unreadable.</source>
        <translation>Die Update-Informationen waren nicht lesbar.</translation>
    </message>
    <message>
        <source>Selenar %1 is available</source>
        <translation>Selenar %1 ist verfügbar</translation>
    </message>
    <message>
        <source>You have %1.</source>
        <translation>Installiert ist Version %1.</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Installieren und neu starten</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>The update&apos;s download address is not a secure web address (https).</source>
        <translation>Die Download-Adresse des Updates ist keine sichere Webadresse (https).</translation>
    </message>
    <message>
        <source>Could not download the update.</source>
        <translation>Das Update konnte nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Zeitüberschreitung bei der Anfrage.</translation>
    </message>
    <message>
        <source>Selenar is not running from its application bundle, so it cannot update itself.</source>
        <translation>Selenar läuft nicht aus seinem Programmpaket und kann sich daher nicht selbst aktualisieren.</translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation>Das Update-Archiv konnte nicht entpackt werden.</translation>
    </message>
    <message>
        <source>The update archive did not contain Selenar.app.</source>
        <translation>Das Update-Archiv enthielt kein Selenar.app.</translation>
    </message>
    <message>
        <source>The update is for a different application.</source>
        <translation>Das Update ist für ein anderes Programm bestimmt.</translation>
    </message>
    <message>
        <source>The update is not newer than the installed version.</source>
        <translation>Das Update ist nicht neuer als die installierte Version.</translation>
    </message>
    <message>
        <source>The update&apos;s code signature is invalid.</source>
        <translation>Die Codesignatur des Updates ist ungültig.</translation>
    </message>
    <message>
        <source>The address is not a secure web address (https).</source>
        <translation>Die Adresse ist keine sichere Webadresse (https).</translation>
    </message>
    <message>
        <source>The server did not finish answering in time.</source>
        <translation>Der Server hat nicht rechtzeitig fertig geantwortet.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not a secure web address (https).</source>
        <translation>Der Server hat auf eine Adresse umgeleitet, die keine sichere Webadresse (https) ist.</translation>
    </message>
    <message>
        <source>The server sent a compressed answer that was not asked for.</source>
        <translation>Der Server hat eine komprimierte Antwort gesendet, um die nicht gebeten wurde.</translation>
    </message>
    <message>
        <source>The download is larger than the %1 MiB allowed.</source>
        <translation>Der Download ist größer als die erlaubten %1 MiB.</translation>
    </message>
    <message>
        <source>The update archive has more than %1 entries.</source>
        <translation>Das Update-Archiv hat mehr als %1 Einträge.</translation>
    </message>
    <message>
        <source>The update archive contains an absolute path or a path with &quot;..&quot;.</source>
        <translation>Das Update-Archiv enthält einen absoluten Pfad oder einen Pfad mit „..“.</translation>
    </message>
    <message>
        <source>The update archive contains items outside Selenar.app.</source>
        <translation>Das Update-Archiv enthält Einträge außerhalb von Selenar.app.</translation>
    </message>
    <message>
        <source>The update archive contains a device, pipe, socket or hard link.</source>
        <translation>Das Update-Archiv enthält ein Gerät, eine Pipe, einen Socket oder einen harten Link.</translation>
    </message>
    <message>
        <source>The update archive contains a file with the setuid or setgid bit.</source>
        <translation>Das Update-Archiv enthält eine Datei mit gesetztem setuid- oder setgid-Bit.</translation>
    </message>
    <message>
        <source>The update archive unpacks to more than %1.</source>
        <translation>Das Update-Archiv ist entpackt größer als %1.</translation>
    </message>
    <message>
        <source>The update archive is not a readable zip archive.</source>
        <translation>Das Update-Archiv ist kein lesbares ZIP-Archiv.</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1: %2. Download the update from %3/selenar once that is solved.

(%4)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason (no space left, read-only file system), %3 a web host.</extracomment>
        <translation>Selenar konnte sich in %1 nicht aktualisieren: %2. Laden Sie das Update von %3/selenar herunter, sobald das behoben ist.

(%4)</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1, which this account cannot write to. Move Selenar to the Applications folder in your home folder — that needs no administrator password — or download the update from %2/selenar.

(%3)</source>
        <translation>Selenar konnte sich in %1 nicht aktualisieren, weil dieses Konto dort nicht schreiben darf. Verschieben Sie Selenar in den Ordner „Applications“ in Ihrem persönlichen Ordner – dafür ist kein Administratorpasswort nötig – oder laden Sie das Update von %2/selenar herunter.

(%3)</translation>
    </message>
    <message>
        <source>The update was not signed by %1.</source>
        <translation>Das Update wurde nicht von %1 signiert.</translation>
    </message>
    <message>
        <source>The download helper ended without an answer.</source>
        <translation>Das Hilfsprogramm für den Download wurde ohne Antwort beendet.</translation>
    </message>
    <message>
        <source>The download ended before it was complete.</source>
        <translation>Der Download endete, bevor er vollständig war.</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1: %2. Download the update again once that is solved.

(%3)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason (no space left, read-only file system), %3 the detailed error.</extracomment>
        <translation>Selenar konnte sich in %1 nicht aktualisieren: %2. Laden Sie das Update erneut herunter, sobald das behoben ist.

(%3)</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1, which this account cannot write to. Move Selenar to the Applications folder in your home folder — that needs no administrator password — and check for updates again.

(%2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Selenar konnte sich in %1 nicht aktualisieren, weil dieses Konto dort nicht schreiben darf. Verschieben Sie Selenar in den Ordner „Applications“ in Ihrem persönlichen Ordner – dafür ist kein Administratorpasswort nötig – und suchen Sie erneut nach Updates.

(%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 It did not finish within %n seconds.</source>
        <extracomment>%1 is the sentence that says what failed (&quot;The update archive could not be unpacked.&quot;), %n the limit.</extracomment>
        <translation>
            <numerusform>%1 Der Vorgang wurde nicht innerhalb von %n Sekunde abgeschlossen.</numerusform>
            <numerusform>%1 Der Vorgang wurde nicht innerhalb von %n Sekunden abgeschlossen.</numerusform>
        </translation>
    </message>
    <message>
        <source>An update is already being installed</source>
        <translation>Ein Update wird bereits installiert</translation>
    </message>
    <message>
        <source>Selenar relaunches as the new version once it is done.</source>
        <translation>Selenar startet als neue Version neu, sobald es fertig ist.</translation>
    </message>
    <message>
        <source>The folder %1 is not private to this account.</source>
        <translation>Der Ordner %1 gehört nicht allein diesem Konto.</translation>
    </message>
    <message>
        <source>There is no home folder for the temporary folder.</source>
        <translation>Es gibt keinen persönlichen Ordner für den temporären Ordner.</translation>
    </message>
    <message>
        <source>The download helper&apos;s answer was too long.</source>
        <translation>Die Antwort des Hilfsprogramms für den Download war zu lang.</translation>
    </message>
</context>
</TS>
