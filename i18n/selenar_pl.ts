<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>About</name>
    <message>
        <source>The moon in your menu bar.</source>
        <translation>Księżyc na pasku menu.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Window title: %1 is the application&apos;s name.</extracomment>
        <translation>O programie %1</translation>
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
        <translation>Użycie:</translation>
    </message>
    <message>
        <source>Without arguments Selenar shows the Moon in the status area.</source>
        <translation>Bez argumentów Selenar pokazuje Księżyc w obszarze powiadomień.</translation>
    </message>
    <message>
        <source>write the menu&apos;s information lines, one per line</source>
        <translation>wypisuje wiersze informacyjne menu, po jednym w wierszu</translation>
    </message>
    <message>
        <source>write one line of JSON for status bars (text, tooltip, class, alt, percentage)</source>
        <translation>wypisuje jeden wiersz JSON dla pasków stanu (text, tooltip, class, alt, percentage)</translation>
    </message>
    <message>
        <source>draw the status icon into a PNG file (&quot;-&quot;: standard output)</source>
        <translation>rysuje ikonę stanu do pliku PNG („-”: standardowe wyjście)</translation>
    </message>
    <message>
        <source>the icon&apos;s width and height in pixels, 1 to 4096 (default 36)</source>
        <translation>szerokość i wysokość ikony w pikselach, od 1 do 4096 (domyślnie 36)</translation>
    </message>
    <message>
        <source>draw for a dark background</source>
        <translation>rysuje na ciemne tło</translation>
    </message>
    <message>
        <source>draw for a light background (the default)</source>
        <translation>rysuje na jasne tło (domyślnie)</translation>
    </message>
    <message>
        <source>draw the ring that marks a new or full moon due within 24 hours</source>
        <translation>rysuje pierścień oznaczający nów lub pełnię w ciągu 24 godzin</translation>
    </message>
    <message>
        <source>draw the Moon as seen from the southern hemisphere</source>
        <translation>rysuje Księżyc widziany z półkuli południowej</translation>
    </message>
    <message>
        <source>use TIME instead of the clock: ISO 8601 with a zone offset or Z</source>
        <translation>używa TIME zamiast zegara: ISO 8601 z przesunięciem strefy lub Z</translation>
    </message>
    <message>
        <source>(2023-11-14T22:13:20Z, 2023-11-14T23:13+01:00) or Unix seconds</source>
        <translation>(2023-11-14T22:13:20Z, 2023-11-14T23:13+01:00) lub sekundy uniksowe</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>wyświetla ten tekst</translation>
    </message>
    <message>
        <source>show the version and build</source>
        <translation>wyświetla wersję i kompilację</translation>
    </message>
    <message>
        <source>%1 needs --icon FILE.png</source>
        <translation>%1 wymaga --icon FILE.png</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>nie można zapisać na standardowe wyjście</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>%1 cannot be combined with %2</source>
        <translation>%1 nie może być użyte razem z %2</translation>
    </message>
    <message>
        <source>--icon needs a FILE.png</source>
        <translation>--icon wymaga FILE.png</translation>
    </message>
    <message>
        <source>--at is given twice</source>
        <translation>--at podano dwukrotnie</translation>
    </message>
    <message>
        <source>--at needs a TIME</source>
        <translation>--at wymaga TIME</translation>
    </message>
    <message>
        <source>--size is given twice</source>
        <translation>--size podano dwukrotnie</translation>
    </message>
    <message>
        <source>--size needs PX</source>
        <translation>--size wymaga PX</translation>
    </message>
    <message>
        <source>--size %1 is not a whole number of pixels from 1 to 4096</source>
        <translation>--size %1 nie jest liczbą całkowitą pikseli od 1 do 4096</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>nieoczekiwany argument %1</translation>
    </message>
    <message>
        <source>--at needs --print, --json or --icon</source>
        <translation>--at wymaga --print, --json lub --icon</translation>
    </message>
    <message>
        <source>nothing to do: give --print, --json, --icon or --help</source>
        <translation>nic do zrobienia: podaj --print, --json, --icon lub --help</translation>
    </message>
    <message>
        <source>--at %1 is neither an ISO 8601 time with a zone offset or Z nor Unix seconds</source>
        <translation>--at %1 nie jest ani czasem ISO 8601 z przesunięciem strefy lub Z, ani liczbą sekund uniksowych</translation>
    </message>
    <message>
        <source>--at %1 lies outside the years 1 to 9999</source>
        <translation>--at %1 wykracza poza lata od 1 do 9999</translation>
    </message>
</context>
<context>
    <name>Icon</name>
    <message>
        <source>The icon size must be a positive number of pixels, not %1.</source>
        <translation>Rozmiar ikony musi być dodatnią liczbą pikseli, a nie %1.</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %1 pixel icon.</source>
        <translation>Za mało pamięci na ikonę o rozmiarze %1 × %1 px.</translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>Move Selenar to the Applications folder</source>
        <translation>Przenieś Selenar do folderu „Applications”</translation>
    </message>
    <message>
        <source>Selenar is running from a temporary location, which stops Launch at Login and automatic updates from working. Selenar will move itself to the Applications folder and relaunch.</source>
        <translation>Selenar działa z tymczasowej lokalizacji, przez co „Uruchamiaj po zalogowaniu” i automatyczne aktualizacje nie działają. Selenar przeniesie się do folderu „Applications” i uruchomi ponownie.</translation>
    </message>
    <message>
        <source>Move and Relaunch</source>
        <translation>Przenieś i uruchom ponownie</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Could not move Selenar</source>
        <translation>Nie można przenieść programu Selenar</translation>
    </message>
    <message>
        <source>Drag Selenar.app into the Applications folder in your file manager, then open it again.</source>
        <translation>Przeciągnij Selenar.app do folderu „Applications” w menedżerze plików, a potem otwórz go ponownie.</translation>
    </message>
    <message>
        <source>Move Selenar to your Applications folder?</source>
        <translation>Przenieść Selenar do folderu „Applications” w katalogu domowym?</translation>
    </message>
    <message>
        <source>Selenar is running from %1. It will move itself to your Applications folder and reopen. That needs no administrator password, and the copy you downloaded goes to the Trash.</source>
        <translation>Selenar działa z lokalizacji %1. Przeniesie się do folderu „Applications” w katalogu domowym i uruchomi ponownie. Nie wymaga to hasła administratora, a pobrana kopia trafi do kosza.</translation>
    </message>
    <message>
        <source>Move and Reopen</source>
        <translation>Przenieś i otwórz ponownie</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Drag Selenar.app into your Applications folder in your file manager, then open it again.</source>
        <translation>Przeciągnij Selenar.app do folderu „Applications” w katalogu domowym w menedżerze plików, a potem otwórz go ponownie.</translation>
    </message>
    <message>
        <source>Selenar is already running from %1</source>
        <translation>Selenar już działa z lokalizacji %1</translation>
    </message>
    <message>
        <source>There is no Applications folder to move Selenar to.</source>
        <translation>Nie ma folderu „Applications”, do którego można przenieść Selenar.</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>There is no application bundle to start at login.</source>
        <translation>Brak pakietu aplikacji do uruchomienia po zalogowaniu.</translation>
    </message>
    <message>
        <source>The bundle identifier cannot name an autostart entry: %1</source>
        <translation>Identyfikator pakietu nie może być nazwą wpisu autostartu: %1</translation>
    </message>
    <message>
        <source>The application&apos;s path cannot be written in an autostart entry: %1</source>
        <translation>Ścieżki aplikacji nie można zapisać we wpisie autostartu: %1</translation>
    </message>
    <message>
        <source>There is no home folder to keep the autostart entry in.</source>
        <translation>Brak katalogu domowego, w którym można zapisać wpis autostartu.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Sprawdź dostępność aktualizacji…</translation>
    </message>
    <message>
        <source>About Selenar</source>
        <translation>O programie Selenar</translation>
    </message>
    <message>
        <source>Quit Selenar</source>
        <translation>Zakończ Selenar</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Highlight Upcoming Full Moon</source>
        <translation>Wyróżniaj nadchodzącą pełnię</translation>
    </message>
    <message>
        <source>Highlight Upcoming New Moon</source>
        <translation>Wyróżniaj nadchodzący nów</translation>
    </message>
    <message>
        <source>Show the Moon as Seen from the Southern Hemisphere</source>
        <translation>Pokazuj Księżyc widziany z półkuli południowej</translation>
    </message>
    <message>
        <source>Notify Me of Full and New Moons</source>
        <translation>Powiadamiaj o pełni i nowiu</translation>
    </message>
    <message>
        <source>Panel Color: Automatic</source>
        <extracomment>Radio item: the icon follows the panel&apos;s colour as the desktop reports it.</extracomment>
        <translation>Kolor panelu: automatyczny</translation>
    </message>
    <message>
        <source>Panel Color: Dark</source>
        <translation>Kolor panelu: ciemny</translation>
    </message>
    <message>
        <source>Panel Color: Light</source>
        <translation>Kolor panelu: jasny</translation>
    </message>
    <message>
        <source>Illumination: %1%</source>
        <extracomment>Menu line: %1 is a whole percentage, 0 to 100.</extracomment>
        <translation>Oświetlenie: %1%</translation>
    </message>
    <message numerus="yes">
        <source>Moon age: %1 days</source>
        <extracomment>Menu line: days since the last new moon. %1 always has one decimal (3.5), already written with the language&apos;s decimal mark; the form is chosen by the whole days before it.</extracomment>
        <translation>
            <numerusform>Wiek Księżyca: %1 dnia</numerusform>
            <numerusform>Wiek Księżyca: %1 dnia</numerusform>
            <numerusform>Wiek Księżyca: %1 dnia</numerusform>
        </translation>
    </message>
    <message>
        <source>Next New Moon: %1</source>
        <extracomment>Menu line: %1 is a medium date and a short time.</extracomment>
        <translation>Następny nów: %1</translation>
    </message>
    <message>
        <source>Next Full Moon: %1</source>
        <extracomment>Menu line: %1 is a medium date and a short time.</extracomment>
        <translation>Następna pełnia: %1</translation>
    </message>
    <message>
        <source>New Moon today at %1</source>
        <extracomment>Event line: %1 is a short time.</extracomment>
        <translation>Nów dziś o %1</translation>
    </message>
    <message>
        <source>Full Moon today at %1</source>
        <translation>Pełnia dziś o %1</translation>
    </message>
    <message>
        <source>New Moon tomorrow at %1</source>
        <extracomment>Event line: %1 is a short time.</extracomment>
        <translation>Nów jutro o %1</translation>
    </message>
    <message>
        <source>Full Moon tomorrow at %1</source>
        <translation>Pełnia jutro o %1</translation>
    </message>
    <message>
        <source>New Moon %1</source>
        <extracomment>Event line: %1 is a medium date and a short time.</extracomment>
        <translation>Nów %1</translation>
    </message>
    <message>
        <source>Full Moon %1</source>
        <translation>Pełnia %1</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>New Moon today</source>
        <extracomment>Notification summary: the event is due later today.</extracomment>
        <translation>Nów dziś</translation>
    </message>
    <message>
        <source>Full Moon today</source>
        <translation>Pełnia dziś</translation>
    </message>
    <message>
        <source>New Moon tomorrow</source>
        <extracomment>Notification summary: the event is due tomorrow.</extracomment>
        <translation>Nów jutro</translation>
    </message>
    <message>
        <source>Full Moon tomorrow</source>
        <translation>Pełnia jutro</translation>
    </message>
    <message>
        <source>New Moon on %1</source>
        <extracomment>Notification summary when the event is neither today nor tomorrow: %1 is a medium date.</extracomment>
        <translation>Nów %1</translation>
    </message>
    <message>
        <source>Full Moon on %1</source>
        <translation>Pełnia %1</translation>
    </message>
    <message>
        <source>at %1 · %2% illuminated</source>
        <extracomment>Notification body under the summary: %1 is the event&apos;s short time, %2 the Moon&apos;s illumination now as a whole percentage.</extracomment>
        <translation>o %1 · oświetlenie %2%</translation>
    </message>
    <message>
        <source>Selenar needs AppIndicator</source>
        <extracomment>Notification summary on GNOME when no status area shows Selenar&apos;s icon. Short: GNOME&apos;s notification list shows about 26 characters of it.</extracomment>
        <translation>Selenar wymaga AppIndicator</translation>
    </message>
    <message>
        <source>Selenar is running, but GNOME Shell shows its Moon only with the AppIndicator extension. Install the package gnome-shell-extension-appindicator, log in again, then turn the extension on in the Extensions app or run: gnome-extensions enable ubuntu-appindicators@ubuntu.com</source>
        <extracomment>Notification body under that summary; GNOME&apos;s banner shows six lines of it. Keep the package name and the command exactly; name the Extensions app as GNOME does in the language.</extracomment>
        <translation>Selenar działa, ale GNOME Shell pokazuje jego Księżyc tylko z rozszerzeniem AppIndicator. Zainstaluj pakiet gnome-shell-extension-appindicator, zaloguj się ponownie i włącz rozszerzenie w aplikacji Rozszerzenia lub wykonaj: gnome-extensions enable ubuntu-appindicators@ubuntu.com</translation>
    </message>
</context>
<context>
    <name>PhaseName</name>
    <message>
        <source>New Moon</source>
        <extracomment>Name of the Moon&apos;s phase: shown after the phase symbol in the menu, at the start of the tooltip.</extracomment>
        <translation>Nów</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <extracomment>Name of the Moon&apos;s phase: shown after the phase symbol in the menu, at the start of the tooltip.</extracomment>
        <translation>Przybywający sierp</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <extracomment>Name of the Moon&apos;s phase. Half of the disk lit, before full.</extracomment>
        <translation>Pierwsza kwadra</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <extracomment>Name of the Moon&apos;s phase. More than half lit, before full.</extracomment>
        <translation>Przybywający garb</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <extracomment>Name of the Moon&apos;s phase.</extracomment>
        <translation>Pełnia</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <extracomment>Name of the Moon&apos;s phase. More than half lit, after full.</extracomment>
        <translation>Ubywający garb</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <extracomment>Name of the Moon&apos;s phase. Half of the disk lit, after full.</extracomment>
        <translation>Ostatnia kwadra</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <extracomment>Name of the Moon&apos;s phase.</extracomment>
        <translation>Ubywający sierp</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>“%1” could not be changed</source>
        <extracomment>Alert title: %1 is the menu item&apos;s own title.</extracomment>
        <translation>Nie można zmienić ustawienia „%1”</translation>
    </message>
    <message>
        <source>Selenar could not store the new value, so the setting stays as it was.</source>
        <translation>Selenar nie mógł zapisać nowej wartości, więc ustawienie pozostaje bez zmian.</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>%1% illuminated</source>
        <extracomment>Tooltip, after the phase name and a dash: %1 is a whole percentage.</extracomment>
        <translation>oświetlenie %1%</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Your package manager keeps Selenar up to date</source>
        <translation>Menedżer pakietów dba o aktualność programu Selenar</translation>
    </message>
    <message>
        <source>This copy was installed from a package, so it does not update itself: new versions come with your system&apos;s software updates.</source>
        <translation>Ta kopia została zainstalowana z pakietu, więc nie aktualizuje się sama: nowe wersje przychodzą z aktualizacjami oprogramowania systemu.</translation>
    </message>
    <message>
        <source>This copy of Selenar was built without an update source.</source>
        <translation>Ta kopia programu Selenar została zbudowana bez źródła aktualizacji.</translation>
    </message>
    <message>
        <source>It does not look for newer versions; get them where you got this copy.</source>
        <translation>Nie szuka nowszych wersji; pobierz je tam, skąd pochodzi ta kopia.</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>Nie można sprawdzić aktualizacji</translation>
    </message>
    <message>
        <source>The update address is not a secure web address (https).</source>
        <translation>Adres aktualizacji nie jest bezpiecznym adresem internetowym (https).</translation>
    </message>
    <message>
        <source>Selenar is up to date</source>
        <translation>Selenar jest aktualny</translation>
    </message>
    <message>
        <source>Version %1 is the latest.</source>
        <translation>Wersja %1 jest najnowsza.</translation>
    </message>
    <message>
        <source>The update information was unreadable.</source>
        <translation>Informacje o aktualizacji były nieczytelne.</translation>
    </message>
    <message>
        <source>Selenar %1 is available</source>
        <translation>Selenar %1 jest dostępny</translation>
    </message>
    <message>
        <source>You have %1.</source>
        <translation>Masz wersję %1.</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Zainstaluj i uruchom ponownie</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualizacja nie powiodła się</translation>
    </message>
    <message>
        <source>The update&apos;s download address is not a secure web address (https).</source>
        <translation>Adres pobierania aktualizacji nie jest bezpiecznym adresem internetowym (https).</translation>
    </message>
    <message>
        <source>Could not download the update.</source>
        <translation>Nie można pobrać aktualizacji.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Upłynął limit czasu żądania.</translation>
    </message>
    <message>
        <source>Selenar is not running from its application bundle, so it cannot update itself.</source>
        <translation>Selenar nie działa ze swojego pakietu aplikacji, więc nie może się zaktualizować.</translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation>Nie można rozpakować archiwum aktualizacji.</translation>
    </message>
    <message>
        <source>The update archive did not contain Selenar.app.</source>
        <translation>Archiwum aktualizacji nie zawierało Selenar.app.</translation>
    </message>
    <message>
        <source>The update is for a different application.</source>
        <translation>Aktualizacja dotyczy innej aplikacji.</translation>
    </message>
    <message>
        <source>The update is not newer than the installed version.</source>
        <translation>Aktualizacja nie jest nowsza niż zainstalowana wersja.</translation>
    </message>
    <message>
        <source>The update&apos;s code signature is invalid.</source>
        <translation>Podpis kodu aktualizacji jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>The address is not a secure web address (https).</source>
        <translation>Adres nie jest bezpiecznym adresem internetowym (https).</translation>
    </message>
    <message>
        <source>The server did not finish answering in time.</source>
        <translation>Serwer nie zdążył udzielić pełnej odpowiedzi.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not a secure web address (https).</source>
        <translation>Serwer przekierował na adres, który nie jest bezpiecznym adresem internetowym (https).</translation>
    </message>
    <message>
        <source>The server sent a compressed answer that was not asked for.</source>
        <translation>Serwer wysłał skompresowaną odpowiedź, o którą nie proszono.</translation>
    </message>
    <message>
        <source>The download is larger than the %1 MiB allowed.</source>
        <translation>Pobierany plik jest większy niż dozwolone %1 MiB.</translation>
    </message>
    <message>
        <source>The update archive has more than %1 entries.</source>
        <translation>Archiwum aktualizacji zawiera więcej niż %1 pozycji.</translation>
    </message>
    <message>
        <source>The update archive contains an absolute path or a path with &quot;..&quot;.</source>
        <translation>Archiwum aktualizacji zawiera ścieżkę bezwzględną lub ścieżkę z „..”.</translation>
    </message>
    <message>
        <source>The update archive contains items outside Selenar.app.</source>
        <translation>Archiwum aktualizacji zawiera elementy spoza Selenar.app.</translation>
    </message>
    <message>
        <source>The update archive contains a device, pipe, socket or hard link.</source>
        <translation>Archiwum aktualizacji zawiera urządzenie, potok, gniazdo lub dowiązanie twarde.</translation>
    </message>
    <message>
        <source>The update archive contains a file with the setuid or setgid bit.</source>
        <translation>Archiwum aktualizacji zawiera plik z bitem setuid lub setgid.</translation>
    </message>
    <message>
        <source>The update archive unpacks to more than %1.</source>
        <translation>Po rozpakowaniu archiwum aktualizacji zajmuje więcej niż %1.</translation>
    </message>
    <message>
        <source>The update archive is not a readable zip archive.</source>
        <translation>Archiwum aktualizacji nie jest czytelnym archiwum ZIP.</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1: %2. Download the update from %3/selenar once that is solved.

(%4)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason (no space left, read-only file system), %3 a web host.</extracomment>
        <translation>Selenar nie mógł się zaktualizować w %1: %2. Pobierz aktualizację z %3/selenar, gdy problem zostanie rozwiązany.

(%4)</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1, which this account cannot write to. Move Selenar to the Applications folder in your home folder — that needs no administrator password — or download the update from %2/selenar.

(%3)</source>
        <translation>Selenar nie mógł się zaktualizować w %1, ponieważ to konto nie ma tam prawa zapisu. Przenieś Selenar do folderu „Applications” w katalogu domowym – nie wymaga to hasła administratora – albo pobierz aktualizację z %2/selenar.

(%3)</translation>
    </message>
    <message>
        <source>The update was not signed by %1.</source>
        <translation>Aktualizacja nie została podpisana przez %1.</translation>
    </message>
    <message>
        <source>The download helper ended without an answer.</source>
        <translation>Program pomocniczy pobierania zakończył działanie bez odpowiedzi.</translation>
    </message>
    <message>
        <source>The download ended before it was complete.</source>
        <translation>Pobieranie zakończyło się przed ukończeniem.</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtów</translation>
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
        <translation>Selenar nie mógł się zaktualizować w %1: %2. Pobierz aktualizację ponownie, gdy problem zostanie rozwiązany.

(%3)</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1, which this account cannot write to. Move Selenar to the Applications folder in your home folder — that needs no administrator password — and check for updates again.

(%2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Selenar nie mógł się zaktualizować w %1, ponieważ to konto nie ma tam prawa zapisu. Przenieś Selenar do folderu „Applications” w katalogu domowym – nie wymaga to hasła administratora – i ponownie sprawdź dostępność aktualizacji.

(%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 It did not finish within %n seconds.</source>
        <extracomment>%1 is the sentence that says what failed (&quot;The update archive could not be unpacked.&quot;), %n the limit.</extracomment>
        <translation>
            <numerusform>%1 Nie zakończyło się w ciągu %n sekundy.</numerusform>
            <numerusform>%1 Nie zakończyło się w ciągu %n sekund.</numerusform>
            <numerusform>%1 Nie zakończyło się w ciągu %n sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>An update is already being installed</source>
        <translation>Aktualizacja jest już instalowana</translation>
    </message>
    <message>
        <source>Selenar relaunches as the new version once it is done.</source>
        <translation>Selenar uruchomi się ponownie w nowej wersji, gdy to się zakończy.</translation>
    </message>
    <message>
        <source>The folder %1 is not private to this account.</source>
        <translation>Folder %1 nie jest prywatny dla tego konta.</translation>
    </message>
    <message>
        <source>There is no home folder for the temporary folder.</source>
        <translation>Brak katalogu domowego dla folderu tymczasowego.</translation>
    </message>
    <message>
        <source>The download helper&apos;s answer was too long.</source>
        <translation>Odpowiedź programu pomocniczego pobierania była za długa.</translation>
    </message>
</context>
</TS>
