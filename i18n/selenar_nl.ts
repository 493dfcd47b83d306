<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>About</name>
    <message>
        <source>The moon in your menu bar.</source>
        <translation>De maan in je menubalk.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Window title: %1 is the application&apos;s name.</extracomment>
        <translation>Over %1</translation>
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
        <translation>Gebruik:</translation>
    </message>
    <message>
        <source>Without arguments Selenar shows the Moon in the status area.</source>
        <translation>Zonder argumenten toont Selenar de maan in het statusgebied.</translation>
    </message>
    <message>
        <source>write the menu&apos;s information lines, one per line</source>
        <translation>schrijf de informatieregels van het menu, één per regel</translation>
    </message>
    <message>
        <source>write one line of JSON for status bars (text, tooltip, class, alt, percentage)</source>
        <translation>schrijf één regel JSON voor statusbalken (text, tooltip, class, alt, percentage)</translation>
    </message>
    <message>
        <source>draw the status icon into a PNG file (&quot;-&quot;: standard output)</source>
        <translation>teken het statuspictogram in een PNG-bestand (&quot;-&quot;: standaarduitvoer)</translation>
    </message>
    <message>
        <source>the icon&apos;s width and height in pixels, 1 to 4096 (default 36)</source>
        <translation>breedte en hoogte van het pictogram in pixels, 1 tot en met 4096 (standaard 36)</translation>
    </message>
    <message>
        <source>draw for a dark background</source>
        <translation>teken voor een donkere achtergrond</translation>
    </message>
    <message>
        <source>draw for a light background (the default)</source>
        <translation>teken voor een lichte achtergrond (standaard)</translation>
    </message>
    <message>
        <source>draw the ring that marks a new or full moon due within 24 hours</source>
        <translation>teken de ring die een nieuwe of volle maan binnen 24 uur aangeeft</translation>
    </message>
    <message>
        <source>draw the Moon as seen from the southern hemisphere</source>
        <translation>teken de maan zoals die vanaf het zuidelijk halfrond te zien is</translation>
    </message>
    <message>
        <source>use TIME instead of the clock: ISO 8601 with a zone offset or Z</source>
        <translation>gebruik TIME in plaats van de klok: ISO 8601 met tijdzoneverschil of Z</translation>
    </message>
    <message>
        <source>(2023-11-14T22:13:20Z, 2023-11-14T23:13+01:00) or Unix seconds</source>
        <translation>(2023-11-14T22:13:20Z, 2023-11-14T23:13+01:00) of Unix-seconden</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>toon deze tekst</translation>
    </message>
    <message>
        <source>show the version and build</source>
        <translation>toon de versie en build</translation>
    </message>
    <message>
        <source>%1 needs --icon FILE.png</source>
        <translation>%1 vereist --icon FILE.png</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>kon niet naar de standaarduitvoer schrijven</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 neemt geen waarde aan</translation>
    </message>
    <message>
        <source>%1 cannot be combined with %2</source>
        <translation>%1 kan niet worden gecombineerd met %2</translation>
    </message>
    <message>
        <source>--icon needs a FILE.png</source>
        <translation>--icon vereist een FILE.png</translation>
    </message>
    <message>
        <source>--at is given twice</source>
        <translation>--at is twee keer opgegeven</translation>
    </message>
    <message>
        <source>--at needs a TIME</source>
        <translation>--at vereist een TIME</translation>
    </message>
    <message>
        <source>--size is given twice</source>
        <translation>--size is twee keer opgegeven</translation>
    </message>
    <message>
        <source>--size needs PX</source>
        <translation>--size vereist PX</translation>
    </message>
    <message>
        <source>--size %1 is not a whole number of pixels from 1 to 4096</source>
        <translation>--size %1 is geen geheel aantal pixels van 1 tot en met 4096</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>onverwacht argument %1</translation>
    </message>
    <message>
        <source>--at needs --print, --json or --icon</source>
        <translation>--at vereist --print, --json of --icon</translation>
    </message>
    <message>
        <source>nothing to do: give --print, --json, --icon or --help</source>
        <translation>niets te doen: geef --print, --json, --icon of --help op</translation>
    </message>
    <message>
        <source>--at %1 is neither an ISO 8601 time with a zone offset or Z nor Unix seconds</source>
        <translation>--at %1 is geen ISO 8601-tijd met tijdzoneverschil of Z en ook geen aantal Unix-seconden</translation>
    </message>
    <message>
        <source>--at %1 lies outside the years 1 to 9999</source>
        <translation>--at %1 valt buiten de jaren 1 tot en met 9999</translation>
    </message>
</context>
<context>
    <name>Icon</name>
    <message>
        <source>The icon size must be a positive number of pixels, not %1.</source>
        <translation>De pictogramgrootte moet een positief aantal pixels zijn, niet %1.</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %1 pixel icon.</source>
        <translation>Onvoldoende geheugen voor een pictogram van %1 × %1 pixels.</translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>Move Selenar to the Applications folder</source>
        <translation>Selenar naar de map ‘Applications’ verplaatsen</translation>
    </message>
    <message>
        <source>Selenar is running from a temporary location, which stops Launch at Login and automatic updates from working. Selenar will move itself to the Applications folder and relaunch.</source>
        <translation>Selenar draait vanaf een tijdelijke locatie, waardoor ‘Openen bij inloggen’ en automatische updates niet werken. Selenar verplaatst zichzelf naar de map ‘Applications’ en start opnieuw.</translation>
    </message>
    <message>
        <source>Move and Relaunch</source>
        <translation>Verplaatsen en opnieuw starten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Could not move Selenar</source>
        <translation>Selenar kon niet worden verplaatst</translation>
    </message>
    <message>
        <source>Drag Selenar.app into the Applications folder in your file manager, then open it again.</source>
        <translation>Sleep Selenar.app in je bestandsbeheerder naar de map ‘Applications’ en open het opnieuw.</translation>
    </message>
    <message>
        <source>Move Selenar to your Applications folder?</source>
        <translation>Selenar naar je map ‘Applications’ verplaatsen?</translation>
    </message>
    <message>
        <source>Selenar is running from %1. It will move itself to your Applications folder and reopen. That needs no administrator password, and the copy you downloaded goes to the Trash.</source>
        <translation>Selenar draait vanuit %1. Het verplaatst zichzelf naar je map ‘Applications’ en opent opnieuw. Daarvoor is geen beheerderswachtwoord nodig, en de gedownloade kopie gaat naar de prullenbak.</translation>
    </message>
    <message>
        <source>Move and Reopen</source>
        <translation>Verplaatsen en opnieuw openen</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Drag Selenar.app into your Applications folder in your file manager, then open it again.</source>
        <translation>Sleep Selenar.app in je bestandsbeheerder naar je eigen map ‘Applications’ en open het opnieuw.</translation>
    </message>
    <message>
        <source>Selenar is already running from %1</source>
        <translation>Selenar draait al vanuit %1</translation>
    </message>
    <message>
        <source>There is no Applications folder to move Selenar to.</source>
        <translation>Er is geen map ‘Applications’ om Selenar naartoe te verplaatsen.</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>There is no application bundle to start at login.</source>
        <translation>Er is geen app-bundel om bij het inloggen te openen.</translation>
    </message>
    <message>
        <source>The bundle identifier cannot name an autostart entry: %1</source>
        <translation>De bundel-ID kan geen naam zijn voor een autostartitem: %1</translation>
    </message>
    <message>
        <source>The application&apos;s path cannot be written in an autostart entry: %1</source>
        <translation>Het pad van de app kan niet in een autostartitem worden geschreven: %1</translation>
    </message>
    <message>
        <source>There is no home folder to keep the autostart entry in.</source>
        <translation>Er is geen persoonlijke map om het autostart-item in te bewaren.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>About Selenar</source>
        <translation>Over Selenar</translation>
    </message>
    <message>
        <source>Quit Selenar</source>
        <translation>Selenar afsluiten</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Openen bij inloggen</translation>
    </message>
    <message>
        <source>Highlight Upcoming Full Moon</source>
        <translation>Komende volle maan markeren</translation>
    </message>
    <message>
        <source>Highlight Upcoming New Moon</source>
        <translation>Komende nieuwe maan markeren</translation>
    </message>
    <message>
        <source>Show the Moon as Seen from the Southern Hemisphere</source>
        <translation>Maan tonen zoals gezien vanaf het zuidelijk halfrond</translation>
    </message>
    <message>
        <source>Notify Me of Full and New Moons</source>
        <translation>Melden bij volle en nieuwe maan</translation>
    </message>
    <message>
        <source>Panel Color: Automatic</source>
        <extracomment>Radio item: the icon follows the panel&apos;s colour as the desktop reports it.</extracomment>
        <translation>Paneelkleur: automatisch</translation>
    </message>
    <message>
        <source>Panel Color: Dark</source>
        <translation>Paneelkleur: donker</translation>
    </message>
    <message>
        <source>Panel Color: Light</source>
        <translation>Paneelkleur: licht</translation>
    </message>
    <message>
        <source>Illumination: %1%</source>
        <extracomment>Menu line: %1 is a whole percentage, 0 to 100.</extracomment>
        <translation>Verlicht: %1%</translation>
    </message>
    <message numerus="yes">
        <source>Moon age: %1 days</source>
        <extracomment>Menu line: days since the last new moon. %1 always has one decimal (3.5), already written with the language&apos;s decimal mark; the form is chosen by the whole days before it.</extracomment>
        <translation>
            <numerusform>Leeftijd van de maan: %1 dagen</numerusform>
            <numerusform>Leeftijd van de maan: %1 dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Next New Moon: %1</source>
        <extracomment>Menu line: %1 is a medium date and a short time.</extracomment>
        <translation>Volgende nieuwe maan: %1</translation>
    </message>
    <message>
        <source>Next Full Moon: %1</source>
        <extracomment>Menu line: %1 is a medium date and a short time.</extracomment>
        <translation>Volgende volle maan: %1</translation>
    </message>
    <message>
        <source>New Moon today at %1</source>
        <extracomment>Event line: %1 is a short time.</extracomment>
        <translation>Nieuwe maan vandaag om %1</translation>
    </message>
    <message>
        <source>Full Moon today at %1</source>
        <translation>Volle maan vandaag om %1</translation>
    </message>
    <message>
        <source>New Moon tomorrow at %1</source>
        <extracomment>Event line: %1 is a short time.</extracomment>
        <translation>Nieuwe maan morgen om %1</translation>
    </message>
    <message>
        <source>Full Moon tomorrow at %1</source>
        <translation>Volle maan morgen om %1</translation>
    </message>
    <message>
        <source>New Moon %1</source>
        <extracomment>Event line: %1 is a medium date and a short time.</extracomment>
        <translation>Nieuwe maan op %1</translation>
    </message>
    <message>
        <source>Full Moon %1</source>
        <translation>Volle maan op %1</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>New Moon today</source>
        <extracomment>Notification summary: the event is due later today.</extracomment>
        <translation>Nieuwe maan vandaag</translation>
    </message>
    <message>
        <source>Full Moon today</source>
        <translation>Volle maan vandaag</translation>
    </message>
    <message>
        <source>New Moon tomorrow</source>
        <extracomment>Notification summary: the event is due tomorrow.</extracomment>
        <translation>Nieuwe maan morgen</translation>
    </message>
    <message>
        <source>Full Moon tomorrow</source>
        <translation>Volle maan morgen</translation>
    </message>
    <message>
        <source>New Moon on %1</source>
        <extracomment>Notification summary when the event is neither today nor tomorrow: %1 is a medium date.</extracomment>
        <translation>Nieuwe maan op %1</translation>
    </message>
    <message>
        <source>Full Moon on %1</source>
        <translation>Volle maan op %1</translation>
    </message>
    <message>
        <source>at %1 · %2% illuminated</source>
        <extracomment>Notification body under the summary: %1 is the event&apos;s short time, %2 the Moon&apos;s illumination now as a whole percentage.</extracomment>
        <translation>om %1 · %2% verlicht</translation>
    </message>
    <message>
        <source>Selenar needs AppIndicator</source>
        <extracomment>Notification summary on GNOME when no status area shows Selenar&apos;s icon. Short: GNOME&apos;s notification list shows about 26 characters of it.</extracomment>
        <translation>Selenar vereist AppIndicator</translation>
    </message>
    <message>
        <source>Selenar is running, but GNOME Shell shows its Moon only with the AppIndicator extension. Install the package gnome-shell-extension-appindicator, log in again, then turn the extension on in the Extensions app or run: gnome-extensions enable ubuntu-appindicators@ubuntu.com</source>
        <extracomment>Notification body under that summary; GNOME&apos;s banner shows six lines of it. Keep the package name and the command exactly; name the Extensions app as GNOME does in the language.</extracomment>
        <translation>Selenar draait, maar GNOME Shell toont de maan alleen met de uitbreiding AppIndicator. Installeer het pakket gnome-shell-extension-appindicator, meld u opnieuw aan en zet de uitbreiding aan in Uitbreidingen of voer uit: gnome-extensions enable ubuntu-appindicators@ubuntu.com</translation>
    </message>
</context>
<context>
    <name>PhaseName</name>
    <message>
        <source>New Moon</source>
        <extracomment>Name of the Moon&apos;s phase: shown after the phase symbol in the menu, at the start of the tooltip.</extracomment>
        <translation>Nieuwe maan</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <extracomment>Name of the Moon&apos;s phase: shown after the phase symbol in the menu, at the start of the tooltip.</extracomment>
        <translation>Wassende sikkel</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <extracomment>Name of the Moon&apos;s phase. Half of the disk lit, before full.</extracomment>
        <translation>Eerste kwartier</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <extracomment>Name of the Moon&apos;s phase. More than half lit, before full.</extracomment>
        <translation>Wassende maan</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <extracomment>Name of the Moon&apos;s phase.</extracomment>
        <translation>Volle maan</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <extracomment>Name of the Moon&apos;s phase. More than half lit, after full.</extracomment>
        <translation>Afnemende maan</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <extracomment>Name of the Moon&apos;s phase. Half of the disk lit, after full.</extracomment>
        <translation>Laatste kwartier</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <extracomment>Name of the Moon&apos;s phase.</extracomment>
        <translation>Afnemende sikkel</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>“%1” could not be changed</source>
        <extracomment>Alert title: %1 is the menu item&apos;s own title.</extracomment>
        <translation>“%1” kon niet worden gewijzigd</translation>
    </message>
    <message>
        <source>Selenar could not store the new value, so the setting stays as it was.</source>
        <translation>Selenar kon de nieuwe waarde niet opslaan, dus de instelling blijft ongewijzigd.</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>%1% illuminated</source>
        <extracomment>Tooltip, after the phase name and a dash: %1 is a whole percentage.</extracomment>
        <translation>%1% verlicht</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Your package manager keeps Selenar up to date</source>
        <translation>Uw pakketbeheer houdt Selenar bijgewerkt</translation>
    </message>
    <message>
        <source>This copy was installed from a package, so it does not update itself: new versions come with your system&apos;s software updates.</source>
        <translation>Deze kopie is uit een pakket geïnstalleerd en werkt zichzelf dus niet bij: nieuwe versies komen met de software-updates van uw systeem.</translation>
    </message>
    <message>
        <source>This copy of Selenar was built without an update source.</source>
        <translation>Deze kopie van Selenar is gebouwd zonder updatebron.</translation>
    </message>
    <message>
        <source>It does not look for newer versions; get them where you got this copy.</source>
        <translation>Deze zoekt niet naar nieuwere versies; haal die waar u deze kopie vandaan hebt.</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>Kan niet controleren op updates</translation>
    </message>
    <message>
        <source>The update address is not a secure web address (https).</source>
        <translation>Het updateadres is geen beveiligd webadres (https).</translation>
    </message>
    <message>
        <source>Selenar is up to date</source>
        <translation>Selenar is up-to-date</translation>
    </message>
    <message>
        <source>Version %1 is the latest.</source>
        <translation>Versie %1 is de nieuwste.</translation>
    </message>
    <message>
        <source>The update information was unreadable.</source>
        <translation>De update-informatie was onleesbaar.</translation>
    </message>
    <message>
        <source>Selenar %1 is available</source>
        <translation>Selenar %1 is beschikbaar</translation>
    </message>
    <message>
        <source>You have %1.</source>
        <translation>Je hebt versie %1.</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Installeren en opnieuw starten</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Bijwerken mislukt</translation>
    </message>
    <message>
        <source>The update&apos;s download address is not a secure web address (https).</source>
        <translation>Het downloadadres van de update is geen beveiligd webadres (https).</translation>
    </message>
    <message>
        <source>Could not download the update.</source>
        <translation>De update kon niet worden gedownload.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Er is een time-out opgetreden.</translation>
    </message>
    <message>
        <source>Selenar is not running from its application bundle, so it cannot update itself.</source>
        <translation>Selenar draait niet vanuit zijn app-bundel en kan zichzelf daarom niet bijwerken.</translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation>Het update-archief kon niet worden uitgepakt.</translation>
    </message>
    <message>
        <source>The update archive did not contain Selenar.app.</source>
        <translation>Het update-archief bevatte geen Selenar.app.</translation>
    </message>
    <message>
        <source>The update is for a different application.</source>
        <translation>De update is voor een andere app.</translation>
    </message>
    <message>
        <source>The update is not newer than the installed version.</source>
        <translation>De update is niet nieuwer dan de geïnstalleerde versie.</translation>
    </message>
    <message>
        <source>The update&apos;s code signature is invalid.</source>
        <translation>De codehandtekening van de update is ongeldig.</translation>
    </message>
    <message>
        <source>The address is not a secure web address (https).</source>
        <translation>Het adres is geen beveiligd webadres (https).</translation>
    </message>
    <message>
        <source>The server did not finish answering in time.</source>
        <translation>De server was niet op tijd klaar met antwoorden.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not a secure web address (https).</source>
        <translation>De server verwees door naar een adres dat geen beveiligd webadres (https) is.</translation>
    </message>
    <message>
        <source>The server sent a compressed answer that was not asked for.</source>
        <translation>De server stuurde een gecomprimeerd antwoord waar niet om was gevraagd.</translation>
    </message>
    <message>
        <source>The download is larger than the %1 MiB allowed.</source>
        <translation>De download is groter dan de toegestane %1 MiB.</translation>
    </message>
    <message>
        <source>The update archive has more than %1 entries.</source>
        <translation>Het updatearchief bevat meer dan %1 items.</translation>
    </message>
    <message>
        <source>The update archive contains an absolute path or a path with &quot;..&quot;.</source>
        <translation>Het updatearchief bevat een absoluut pad of een pad met &quot;..&quot;.</translation>
    </message>
    <message>
        <source>The update archive contains items outside Selenar.app.</source>
        <translation>Het updatearchief bevat items buiten Selenar.app.</translation>
    </message>
    <message>
        <source>The update archive contains a device, pipe, socket or hard link.</source>
        <translation>Het updatearchief bevat een apparaat, pipe, socket of harde koppeling.</translation>
    </message>
    <message>
        <source>The update archive contains a file with the setuid or setgid bit.</source>
        <translation>Het updatearchief bevat een bestand met de setuid- of setgid-bit.</translation>
    </message>
    <message>
        <source>The update archive unpacks to more than %1.</source>
        <translation>Het updatearchief is uitgepakt groter dan %1.</translation>
    </message>
    <message>
        <source>The update archive is not a readable zip archive.</source>
        <translation>Het updatearchief is geen leesbaar zip-archief.</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1: %2. Download the update from %3/selenar once that is solved.

(%4)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason (no space left, read-only file system), %3 a web host.</extracomment>
        <translation>Selenar kon zichzelf niet bijwerken in %1: %2. Download de update van %3/selenar zodra dat is opgelost.

(%4)</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1, which this account cannot write to. Move Selenar to the Applications folder in your home folder — that needs no administrator password — or download the update from %2/selenar.

(%3)</source>
        <translation>Selenar kon zichzelf niet bijwerken in %1, omdat dit account daar niet mag schrijven. Verplaats Selenar naar de map ‘Applications’ in je persoonlijke map – daarvoor is geen beheerderswachtwoord nodig – of download de update van %2/selenar.

(%3)</translation>
    </message>
    <message>
        <source>The update was not signed by %1.</source>
        <translation>De update is niet ondertekend door %1.</translation>
    </message>
    <message>
        <source>The download helper ended without an answer.</source>
        <translation>Het hulpprogramma voor het downloaden stopte zonder antwoord.</translation>
    </message>
    <message>
        <source>The download ended before it was complete.</source>
        <translation>De download stopte voordat hij volledig was.</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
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
        <translation>Selenar kon zichzelf niet bijwerken in %1: %2. Download de update opnieuw zodra dat is opgelost.

(%3)</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1, which this account cannot write to. Move Selenar to the Applications folder in your home folder — that needs no administrator password — and check for updates again.

(%2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Selenar kon zichzelf niet bijwerken in %1, omdat dit account daar niet mag schrijven. Verplaats Selenar naar de map ‘Applications’ in je persoonlijke map – daarvoor is geen beheerderswachtwoord nodig – en zoek opnieuw naar updates.

(%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 It did not finish within %n seconds.</source>
        <extracomment>%1 is the sentence that says what failed (&quot;The update archive could not be unpacked.&quot;), %n the limit.</extracomment>
        <translation>
            <numerusform>%1 Het was niet binnen %n seconde klaar.</numerusform>
            <numerusform>%1 Het was niet binnen %n seconden klaar.</numerusform>
        </translation>
    </message>
    <message>
        <source>An update is already being installed</source>
        <translation>Er wordt al een update geïnstalleerd</translation>
    </message>
    <message>
        <source>Selenar relaunches as the new version once it is done.</source>
        <translation>Selenar start opnieuw als de nieuwe versie zodra dat klaar is.</translation>
    </message>
    <message>
        <source>The folder %1 is not private to this account.</source>
        <translation>De map %1 is niet privé voor dit account.</translation>
    </message>
    <message>
        <source>There is no home folder for the temporary folder.</source>
        <translation>Er is geen persoonlijke map voor de tijdelijke map.</translation>
    </message>
    <message>
        <source>The download helper&apos;s answer was too long.</source>
        <translation>Het antwoord van het hulpprogramma voor het downloaden was te lang.</translation>
    </message>
</context>
</TS>
