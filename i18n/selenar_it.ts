<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>About</name>
    <message>
        <source>The moon in your menu bar.</source>
        <translation>La Luna nella tua barra dei menu.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Window title: %1 is the application&apos;s name.</extracomment>
        <translation>Informazioni su %1</translation>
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
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Without arguments Selenar shows the Moon in the status area.</source>
        <translation>Senza argomenti, Selenar mostra la Luna nell’area di stato.</translation>
    </message>
    <message>
        <source>write the menu&apos;s information lines, one per line</source>
        <translation>scrive le righe informative del menu, una per riga</translation>
    </message>
    <message>
        <source>write one line of JSON for status bars (text, tooltip, class, alt, percentage)</source>
        <translation>scrive una riga JSON per le barre di stato (text, tooltip, class, alt, percentage)</translation>
    </message>
    <message>
        <source>draw the status icon into a PNG file (&quot;-&quot;: standard output)</source>
        <translation>disegna l’icona di stato in un file PNG («-»: output standard)</translation>
    </message>
    <message>
        <source>the icon&apos;s width and height in pixels, 1 to 4096 (default 36)</source>
        <translation>larghezza e altezza dell’icona in pixel, da 1 a 4096 (predefinito 36)</translation>
    </message>
    <message>
        <source>draw for a dark background</source>
        <translation>disegna per uno sfondo scuro</translation>
    </message>
    <message>
        <source>draw for a light background (the default)</source>
        <translation>disegna per uno sfondo chiaro (predefinito)</translation>
    </message>
    <message>
        <source>draw the ring that marks a new or full moon due within 24 hours</source>
        <translation>disegna l’anello che segnala una luna nuova o piena entro 24 ore</translation>
    </message>
    <message>
        <source>draw the Moon as seen from the southern hemisphere</source>
        <translation>disegna la Luna come si vede dall’emisfero australe</translation>
    </message>
    <message>
        <source>use TIME instead of the clock: ISO 8601 with a zone offset or Z</source>
        <translation>usa TIME al posto dell’orologio: ISO 8601 con scostamento di fuso o Z</translation>
    </message>
    <message>
        <source>(2023-11-14T22:13:20Z, 2023-11-14T23:13+01:00) or Unix seconds</source>
        <translation>(2023-11-14T22:13:20Z, 2023-11-14T23:13+01:00) o secondi Unix</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>mostra questo testo</translation>
    </message>
    <message>
        <source>show the version and build</source>
        <translation>mostra la versione e la build</translation>
    </message>
    <message>
        <source>%1 needs --icon FILE.png</source>
        <translation>%1 richiede --icon FILE.png</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>impossibile scrivere sullo standard output</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 non accetta valori</translation>
    </message>
    <message>
        <source>%1 cannot be combined with %2</source>
        <translation>%1 non può essere combinato con %2</translation>
    </message>
    <message>
        <source>--icon needs a FILE.png</source>
        <translation>--icon richiede un FILE.png</translation>
    </message>
    <message>
        <source>--at is given twice</source>
        <translation>--at è indicato due volte</translation>
    </message>
    <message>
        <source>--at needs a TIME</source>
        <translation>--at richiede un TIME</translation>
    </message>
    <message>
        <source>--size is given twice</source>
        <translation>--size è indicato due volte</translation>
    </message>
    <message>
        <source>--size needs PX</source>
        <translation>--size richiede PX</translation>
    </message>
    <message>
        <source>--size %1 is not a whole number of pixels from 1 to 4096</source>
        <translation>--size %1 non è un numero intero di pixel tra 1 e 4096</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argomento inatteso %1</translation>
    </message>
    <message>
        <source>--at needs --print, --json or --icon</source>
        <translation>--at richiede --print, --json o --icon</translation>
    </message>
    <message>
        <source>nothing to do: give --print, --json, --icon or --help</source>
        <translation>niente da fare: indica --print, --json, --icon o --help</translation>
    </message>
    <message>
        <source>--at %1 is neither an ISO 8601 time with a zone offset or Z nor Unix seconds</source>
        <translation>--at %1 non è né un orario ISO 8601 con scostamento di fuso o Z né un numero di secondi Unix</translation>
    </message>
    <message>
        <source>--at %1 lies outside the years 1 to 9999</source>
        <translation>--at %1 è fuori dagli anni da 1 a 9999</translation>
    </message>
</context>
<context>
    <name>Icon</name>
    <message>
        <source>The icon size must be a positive number of pixels, not %1.</source>
        <translation>La dimensione dell’icona deve essere un numero positivo di pixel, non %1.</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %1 pixel icon.</source>
        <translation>Memoria insufficiente per un’icona di %1 × %1 pixel.</translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>Move Selenar to the Applications folder</source>
        <translation>Sposta Selenar nella cartella «Applications»</translation>
    </message>
    <message>
        <source>Selenar is running from a temporary location, which stops Launch at Login and automatic updates from working. Selenar will move itself to the Applications folder and relaunch.</source>
        <translation>Selenar è in esecuzione da una posizione temporanea, dove «Apri all’accesso» e gli aggiornamenti automatici non funzionano. Selenar si sposterà nella cartella «Applications» e si riavvierà.</translation>
    </message>
    <message>
        <source>Move and Relaunch</source>
        <translation>Sposta e riavvia</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Could not move Selenar</source>
        <translation>Impossibile spostare Selenar</translation>
    </message>
    <message>
        <source>Drag Selenar.app into the Applications folder in your file manager, then open it again.</source>
        <translation>Trascina Selenar.app nella cartella «Applications» con il tuo gestore di file, poi aprilo di nuovo.</translation>
    </message>
    <message>
        <source>Move Selenar to your Applications folder?</source>
        <translation>Spostare Selenar nella tua cartella «Applications»?</translation>
    </message>
    <message>
        <source>Selenar is running from %1. It will move itself to your Applications folder and reopen. That needs no administrator password, and the copy you downloaded goes to the Trash.</source>
        <translation>Selenar è in esecuzione da %1. Si sposterà nella tua cartella «Applications» e si riaprirà. Non serve la password di amministratore e la copia scaricata finirà nel cestino.</translation>
    </message>
    <message>
        <source>Move and Reopen</source>
        <translation>Sposta e riapri</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Drag Selenar.app into your Applications folder in your file manager, then open it again.</source>
        <translation>Trascina Selenar.app nella tua cartella «Applications» con il tuo gestore di file, poi aprilo di nuovo.</translation>
    </message>
    <message>
        <source>Selenar is already running from %1</source>
        <translation>Selenar è già in esecuzione da %1</translation>
    </message>
    <message>
        <source>There is no Applications folder to move Selenar to.</source>
        <translation>Non esiste una cartella «Applications» in cui spostare Selenar.</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>There is no application bundle to start at login.</source>
        <translation>Non c’è alcun pacchetto applicativo da avviare all’accesso.</translation>
    </message>
    <message>
        <source>The bundle identifier cannot name an autostart entry: %1</source>
        <translation>L’identificatore del pacchetto non può fare da nome a una voce di avvio automatico: %1</translation>
    </message>
    <message>
        <source>The application&apos;s path cannot be written in an autostart entry: %1</source>
        <translation>Il percorso dell’applicazione non può essere scritto in una voce di avvio automatico: %1</translation>
    </message>
    <message>
        <source>There is no home folder to keep the autostart entry in.</source>
        <translation>Non c’è una cartella home in cui tenere la voce di avvio automatico.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verifica aggiornamenti…</translation>
    </message>
    <message>
        <source>About Selenar</source>
        <translation>Informazioni su Selenar</translation>
    </message>
    <message>
        <source>Quit Selenar</source>
        <translation>Esci da Selenar</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Apri all’accesso</translation>
    </message>
    <message>
        <source>Highlight Upcoming Full Moon</source>
        <translation>Evidenzia la prossima luna piena</translation>
    </message>
    <message>
        <source>Highlight Upcoming New Moon</source>
        <translation>Evidenzia la prossima luna nuova</translation>
    </message>
    <message>
        <source>Show the Moon as Seen from the Southern Hemisphere</source>
        <translation>Mostra la Luna vista dall’emisfero australe</translation>
    </message>
    <message>
        <source>Notify Me of Full and New Moons</source>
        <translation>Avvisami delle lune piene e nuove</translation>
    </message>
    <message>
        <source>Panel Color: Automatic</source>
        <extracomment>Radio item: the icon follows the panel&apos;s colour as the desktop reports it.</extracomment>
        <translation>Colore del pannello: automatico</translation>
    </message>
    <message>
        <source>Panel Color: Dark</source>
        <translation>Colore del pannello: scuro</translation>
    </message>
    <message>
        <source>Panel Color: Light</source>
        <translation>Colore del pannello: chiaro</translation>
    </message>
    <message>
        <source>Illumination: %1%</source>
        <extracomment>Menu line: %1 is a whole percentage, 0 to 100.</extracomment>
        <translation>Illuminazione: %1%</translation>
    </message>
    <message numerus="yes">
        <source>Moon age: %1 days</source>
        <extracomment>Menu line: days since the last new moon. %1 always has one decimal (3.5), already written with the language&apos;s decimal mark; the form is chosen by the whole days before it.</extracomment>
        <translation>
            <numerusform>Età della Luna: %1 giorni</numerusform>
            <numerusform>Età della Luna: %1 giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Next New Moon: %1</source>
        <extracomment>Menu line: %1 is a medium date and a short time.</extracomment>
        <translation>Prossima luna nuova: %1</translation>
    </message>
    <message>
        <source>Next Full Moon: %1</source>
        <extracomment>Menu line: %1 is a medium date and a short time.</extracomment>
        <translation>Prossima luna piena: %1</translation>
    </message>
    <message>
        <source>New Moon today at %1</source>
        <extracomment>Event line: %1 is a short time.</extracomment>
        <translation>Luna nuova oggi, ore %1</translation>
    </message>
    <message>
        <source>Full Moon today at %1</source>
        <translation>Luna piena oggi, ore %1</translation>
    </message>
    <message>
        <source>New Moon tomorrow at %1</source>
        <extracomment>Event line: %1 is a short time.</extracomment>
        <translation>Luna nuova domani, ore %1</translation>
    </message>
    <message>
        <source>Full Moon tomorrow at %1</source>
        <translation>Luna piena domani, ore %1</translation>
    </message>
    <message>
        <source>New Moon %1</source>
        <extracomment>Event line: %1 is a medium date and a short time.</extracomment>
        <translation>Luna nuova il %1</translation>
    </message>
    <message>
        <source>Full Moon %1</source>
        <translation>Luna piena il %1</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>New Moon today</source>
        <extracomment>Notification summary: the event is due later today.</extracomment>
        <translation>Luna nuova oggi</translation>
    </message>
    <message>
        <source>Full Moon today</source>
        <translation>Luna piena oggi</translation>
    </message>
    <message>
        <source>New Moon tomorrow</source>
        <extracomment>Notification summary: the event is due tomorrow.</extracomment>
        <translation>Luna nuova domani</translation>
    </message>
    <message>
        <source>Full Moon tomorrow</source>
        <translation>Luna piena domani</translation>
    </message>
    <message>
        <source>New Moon on %1</source>
        <extracomment>Notification summary when the event is neither today nor tomorrow: %1 is a medium date.</extracomment>
        <translation>Luna nuova il %1</translation>
    </message>
    <message>
        <source>Full Moon on %1</source>
        <translation>Luna piena il %1</translation>
    </message>
    <message>
        <source>at %1 · %2% illuminated</source>
        <extracomment>Notification body under the summary: %1 is the event&apos;s short time, %2 the Moon&apos;s illumination now as a whole percentage.</extracomment>
        <translation>ore %1 · illuminata al %2%</translation>
    </message>
    <message>
        <source>Selenar needs AppIndicator</source>
        <extracomment>Notification summary on GNOME when no status area shows Selenar&apos;s icon. Short: GNOME&apos;s notification list shows about 26 characters of it.</extracomment>
        <translation>Selenar richiede AppIndicator</translation>
    </message>
    <message>
        <source>Selenar is running, but GNOME Shell shows its Moon only with the AppIndicator extension. Install the package gnome-shell-extension-appindicator, log in again, then turn the extension on in the Extensions app or run: gnome-extensions enable ubuntu-appindicators@ubuntu.com</source>
        <extracomment>Notification body under that summary; GNOME&apos;s banner shows six lines of it. Keep the package name and the command exactly; name the Extensions app as GNOME does in the language.</extracomment>
        <translation>Selenar è in esecuzione, ma GNOME Shell mostra la sua Luna solo con l’estensione AppIndicator. Installa il pacchetto gnome-shell-extension-appindicator, rientra nella sessione, poi attiva l’estensione in Estensioni o esegui: gnome-extensions enable ubuntu-appindicators@ubuntu.com</translation>
    </message>
</context>
<context>
    <name>PhaseName</name>
    <message>
        <source>New Moon</source>
        <extracomment>Name of the Moon&apos;s phase: shown after the phase symbol in the menu, at the start of the tooltip.</extracomment>
        <translation>Luna nuova</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <extracomment>Name of the Moon&apos;s phase: shown after the phase symbol in the menu, at the start of the tooltip.</extracomment>
        <translation>Falce crescente</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <extracomment>Name of the Moon&apos;s phase. Half of the disk lit, before full.</extracomment>
        <translation>Primo quarto</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <extracomment>Name of the Moon&apos;s phase. More than half lit, before full.</extracomment>
        <translation>Gibbosa crescente</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <extracomment>Name of the Moon&apos;s phase.</extracomment>
        <translation>Luna piena</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <extracomment>Name of the Moon&apos;s phase. More than half lit, after full.</extracomment>
        <translation>Gibbosa calante</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <extracomment>Name of the Moon&apos;s phase. Half of the disk lit, after full.</extracomment>
        <translation>Ultimo quarto</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <extracomment>Name of the Moon&apos;s phase.</extracomment>
        <translation>Falce calante</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>“%1” could not be changed</source>
        <extracomment>Alert title: %1 is the menu item&apos;s own title.</extracomment>
        <translation>Impossibile modificare “%1”</translation>
    </message>
    <message>
        <source>Selenar could not store the new value, so the setting stays as it was.</source>
        <translation>Selenar non è riuscito a salvare il nuovo valore, quindi l’impostazione resta invariata.</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>%1% illuminated</source>
        <extracomment>Tooltip, after the phase name and a dash: %1 is a whole percentage.</extracomment>
        <translation>illuminata al %1%</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Your package manager keeps Selenar up to date</source>
        <translation>Il gestore dei pacchetti mantiene Selenar aggiornato</translation>
    </message>
    <message>
        <source>This copy was installed from a package, so it does not update itself: new versions come with your system&apos;s software updates.</source>
        <translation>Questa copia è stata installata da un pacchetto, quindi non si aggiorna da sola: le nuove versioni arrivano con gli aggiornamenti software del sistema.</translation>
    </message>
    <message>
        <source>This copy of Selenar was built without an update source.</source>
        <translation>Questa copia di Selenar è stata compilata senza una fonte di aggiornamenti.</translation>
    </message>
    <message>
        <source>It does not look for newer versions; get them where you got this copy.</source>
        <translation>Non cerca versioni più recenti: procuratele dove avete ottenuto questa copia.</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>Impossibile verificare gli aggiornamenti</translation>
    </message>
    <message>
        <source>The update address is not a secure web address (https).</source>
        <translation>L’indirizzo degli aggiornamenti non è un indirizzo web sicuro (https).</translation>
    </message>
    <message>
        <source>Selenar is up to date</source>
        <translation>Selenar è aggiornato</translation>
    </message>
    <message>
        <source>Version %1 is the latest.</source>
        <translation>La versione %1 è la più recente.</translation>
    </message>
    <message>
        <source>The update information was unreadable.</source>
        <translation>Le informazioni sull’aggiornamento non erano leggibili.</translation>
    </message>
    <message>
        <source>Selenar %1 is available</source>
        <translation>Selenar %1 è disponibile</translation>
    </message>
    <message>
        <source>You have %1.</source>
        <translation>Hai la versione %1.</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Installa e riavvia</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>The update&apos;s download address is not a secure web address (https).</source>
        <translation>L’indirizzo di download dell’aggiornamento non è un indirizzo web sicuro (https).</translation>
    </message>
    <message>
        <source>Could not download the update.</source>
        <translation>Impossibile scaricare l’aggiornamento.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Tempo scaduto per la richiesta.</translation>
    </message>
    <message>
        <source>Selenar is not running from its application bundle, so it cannot update itself.</source>
        <translation>Selenar non è in esecuzione dal suo pacchetto applicativo, quindi non può aggiornarsi.</translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation>Impossibile estrarre l’archivio dell’aggiornamento.</translation>
    </message>
    <message>
        <source>The update archive did not contain Selenar.app.</source>
        <translation>L’archivio dell’aggiornamento non conteneva Selenar.app.</translation>
    </message>
    <message>
        <source>The update is for a different application.</source>
        <translation>L’aggiornamento è per un’altra applicazione.</translation>
    </message>
    <message>
        <source>The update is not newer than the installed version.</source>
        <translation>L’aggiornamento non è più recente della versione installata.</translation>
    </message>
    <message>
        <source>The update&apos;s code signature is invalid.</source>
        <translation>La firma del codice dell’aggiornamento non è valida.</translation>
    </message>
    <message>
        <source>The address is not a secure web address (https).</source>
        <translation>L’indirizzo non è un indirizzo web sicuro (https).</translation>
    </message>
    <message>
        <source>The server did not finish answering in time.</source>
        <translation>Il server non ha finito di rispondere in tempo.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not a secure web address (https).</source>
        <translation>Il server ha reindirizzato a un indirizzo che non è un indirizzo web sicuro (https).</translation>
    </message>
    <message>
        <source>The server sent a compressed answer that was not asked for.</source>
        <translation>Il server ha inviato una risposta compressa che non era stata richiesta.</translation>
    </message>
    <message>
        <source>The download is larger than the %1 MiB allowed.</source>
        <translation>Il download supera i %1 MiB consentiti.</translation>
    </message>
    <message>
        <source>The update archive has more than %1 entries.</source>
        <translation>L’archivio dell’aggiornamento contiene più di %1 voci.</translation>
    </message>
    <message>
        <source>The update archive contains an absolute path or a path with &quot;..&quot;.</source>
        <translation>L’archivio dell’aggiornamento contiene un percorso assoluto o un percorso con «..».</translation>
    </message>
    <message>
        <source>The update archive contains items outside Selenar.app.</source>
        <translation>L’archivio dell’aggiornamento contiene elementi esterni a Selenar.app.</translation>
    </message>
    <message>
        <source>The update archive contains a device, pipe, socket or hard link.</source>
        <translation>L’archivio dell’aggiornamento contiene un dispositivo, una pipe, un socket o un collegamento fisico.</translation>
    </message>
    <message>
        <source>The update archive contains a file with the setuid or setgid bit.</source>
        <translation>L’archivio dell’aggiornamento contiene un file con il bit setuid o setgid.</translation>
    </message>
    <message>
        <source>The update archive unpacks to more than %1.</source>
        <translation>L’archivio dell’aggiornamento supera %1 una volta estratto.</translation>
    </message>
    <message>
        <source>The update archive is not a readable zip archive.</source>
        <translation>L’archivio dell’aggiornamento non è un archivio ZIP leggibile.</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1: %2. Download the update from %3/selenar once that is solved.

(%4)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason (no space left, read-only file system), %3 a web host.</extracomment>
        <translation>Selenar non è riuscito ad aggiornarsi in %1: %2. Scaricate l’aggiornamento da %3/selenar una volta risolto il problema.

(%4)</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1, which this account cannot write to. Move Selenar to the Applications folder in your home folder — that needs no administrator password — or download the update from %2/selenar.

(%3)</source>
        <translation>Selenar non è riuscito ad aggiornarsi in %1, perché questo account non ha i permessi di scrittura. Sposta Selenar nella cartella «Applications» della tua cartella home (non serve la password di amministratore) oppure scarica l’aggiornamento da %2/selenar.

(%3)</translation>
    </message>
    <message>
        <source>The update was not signed by %1.</source>
        <translation>L’aggiornamento non è stato firmato da %1.</translation>
    </message>
    <message>
        <source>The download helper ended without an answer.</source>
        <translation>Il programma ausiliario di download è terminato senza risposta.</translation>
    </message>
    <message>
        <source>The download ended before it was complete.</source>
        <translation>Il download si è interrotto prima di essere completato.</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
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
        <translation>Selenar non è riuscito ad aggiornarsi in %1: %2. Scaricate di nuovo l’aggiornamento una volta risolto il problema.

(%3)</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1, which this account cannot write to. Move Selenar to the Applications folder in your home folder — that needs no administrator password — and check for updates again.

(%2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Selenar non è riuscito ad aggiornarsi in %1, perché questo account non ha i permessi di scrittura. Sposta Selenar nella cartella «Applications» della tua cartella home (non serve la password di amministratore) e cerca di nuovo gli aggiornamenti.

(%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 It did not finish within %n seconds.</source>
        <extracomment>%1 is the sentence that says what failed (&quot;The update archive could not be unpacked.&quot;), %n the limit.</extracomment>
        <translation>
            <numerusform>%1 Non è terminato entro %n secondo.</numerusform>
            <numerusform>%1 Non è terminato entro %n secondi.</numerusform>
        </translation>
    </message>
    <message>
        <source>An update is already being installed</source>
        <translation>È già in corso l’installazione di un aggiornamento</translation>
    </message>
    <message>
        <source>Selenar relaunches as the new version once it is done.</source>
        <translation>Selenar si riavvierà con la nuova versione al termine.</translation>
    </message>
    <message>
        <source>The folder %1 is not private to this account.</source>
        <translation>La cartella %1 non è privata per questo account.</translation>
    </message>
    <message>
        <source>There is no home folder for the temporary folder.</source>
        <translation>Non c’è una cartella home per la cartella temporanea.</translation>
    </message>
    <message>
        <source>The download helper&apos;s answer was too long.</source>
        <translation>La risposta del programma ausiliario di download era troppo lunga.</translation>
    </message>
</context>
</TS>
