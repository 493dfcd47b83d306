<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>The moon in your menu bar.</source>
        <translation>La Lune dans votre barre de menus.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Window title: %1 is the application&apos;s name.</extracomment>
        <translation>À propos de %1</translation>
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
        <translation>Utilisation&#xa0;:</translation>
    </message>
    <message>
        <source>Without arguments Selenar shows the Moon in the status area.</source>
        <translation>Sans argument, Selenar affiche la Lune dans la zone de notification.</translation>
    </message>
    <message>
        <source>write the menu&apos;s information lines, one per line</source>
        <translation>écrire les lignes d’information du menu, une par ligne</translation>
    </message>
    <message>
        <source>write one line of JSON for status bars (text, tooltip, class, alt, percentage)</source>
        <translation>écrire une ligne JSON pour les barres d’état (text, tooltip, class, alt, percentage)</translation>
    </message>
    <message>
        <source>draw the status icon into a PNG file (&quot;-&quot;: standard output)</source>
        <translation>dessiner l’icône d’état dans un fichier PNG («&#xa0;-&#xa0;»&#xa0;: sortie standard)</translation>
    </message>
    <message>
        <source>the icon&apos;s width and height in pixels, 1 to 4096 (default 36)</source>
        <translation>largeur et hauteur de l’icône en pixels, de 1 à 4096 (36 par défaut)</translation>
    </message>
    <message>
        <source>draw for a dark background</source>
        <translation>dessiner pour un fond sombre</translation>
    </message>
    <message>
        <source>draw for a light background (the default)</source>
        <translation>dessiner pour un fond clair (par défaut)</translation>
    </message>
    <message>
        <source>draw the ring that marks a new or full moon due within 24 hours</source>
        <translation>dessiner l’anneau qui signale une nouvelle ou pleine lune dans les 24 heures</translation>
    </message>
    <message>
        <source>draw the Moon as seen from the southern hemisphere</source>
        <translation>dessiner la Lune telle qu’on la voit depuis l’hémisphère Sud</translation>
    </message>
    <message>
        <source>use TIME instead of the clock: ISO 8601 with a zone offset or Z</source>
        <translation>utiliser TIME au lieu de l’horloge&#xa0;: ISO 8601 avec décalage horaire ou Z</translation>
    </message>
    <message>
        <source>(2023-11-14T22:13:20Z, 2023-11-14T23:13+01:00) or Unix seconds</source>
        <translation>(2023-11-14T22:13:20Z, 2023-11-14T23:13+01:00) ou secondes Unix</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>afficher ce texte</translation>
    </message>
    <message>
        <source>show the version and build</source>
        <translation>afficher la version et le build</translation>
    </message>
    <message>
        <source>%1 needs --icon FILE.png</source>
        <translation>%1 s’utilise avec --icon FILE.png</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>impossible d’écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 n’accepte pas de valeur</translation>
    </message>
    <message>
        <source>%1 cannot be combined with %2</source>
        <translation>%1 ne peut pas être combiné avec %2</translation>
    </message>
    <message>
        <source>--icon needs a FILE.png</source>
        <translation>--icon attend un FILE.png</translation>
    </message>
    <message>
        <source>--at is given twice</source>
        <translation>--at est donné deux fois</translation>
    </message>
    <message>
        <source>--at needs a TIME</source>
        <translation>--at attend un TIME</translation>
    </message>
    <message>
        <source>--size is given twice</source>
        <translation>--size est donné deux fois</translation>
    </message>
    <message>
        <source>--size needs PX</source>
        <translation>--size attend PX</translation>
    </message>
    <message>
        <source>--size %1 is not a whole number of pixels from 1 to 4096</source>
        <translation>--size %1 n’est pas un nombre entier de pixels entre 1 et 4096</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>--at needs --print, --json or --icon</source>
        <translation>--at s’utilise avec --print, --json ou --icon</translation>
    </message>
    <message>
        <source>nothing to do: give --print, --json, --icon or --help</source>
        <translation>rien à faire&#xa0;: indiquez --print, --json, --icon ou --help</translation>
    </message>
    <message>
        <source>--at %1 is neither an ISO 8601 time with a zone offset or Z nor Unix seconds</source>
        <translation>--at %1 n’est ni une heure ISO 8601 avec décalage horaire ou Z, ni un nombre de secondes Unix</translation>
    </message>
    <message>
        <source>--at %1 lies outside the years 1 to 9999</source>
        <translation>--at %1 est en dehors des années 1 à 9999</translation>
    </message>
</context>
<context>
    <name>Icon</name>
    <message>
        <source>The icon size must be a positive number of pixels, not %1.</source>
        <translation>La taille de l’icône doit être un nombre positif de pixels, et non %1.</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %1 pixel icon.</source>
        <translation>Mémoire insuffisante pour une icône de %1 × %1 pixels.</translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>Move Selenar to the Applications folder</source>
        <translation>Déplacer Selenar dans le dossier «&#xa0;Applications&#xa0;»</translation>
    </message>
    <message>
        <source>Selenar is running from a temporary location, which stops Launch at Login and automatic updates from working. Selenar will move itself to the Applications folder and relaunch.</source>
        <translation>Selenar est lancé depuis un emplacement temporaire, ce qui empêche «&#xa0;Lancer à l’ouverture de session&#xa0;» et les mises à jour automatiques de fonctionner. Selenar va se déplacer dans le dossier «&#xa0;Applications&#xa0;» et se relancer.</translation>
    </message>
    <message>
        <source>Move and Relaunch</source>
        <translation>Déplacer et relancer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Could not move Selenar</source>
        <translation>Impossible de déplacer Selenar</translation>
    </message>
    <message>
        <source>Drag Selenar.app into the Applications folder in your file manager, then open it again.</source>
        <translation>Faites glisser Selenar.app dans le dossier «&#xa0;Applications&#xa0;» avec votre gestionnaire de fichiers, puis rouvrez-le.</translation>
    </message>
    <message>
        <source>Move Selenar to your Applications folder?</source>
        <translation>Déplacer Selenar dans votre dossier «&#xa0;Applications&#xa0;»&#x202f;?</translation>
    </message>
    <message>
        <source>Selenar is running from %1. It will move itself to your Applications folder and reopen. That needs no administrator password, and the copy you downloaded goes to the Trash.</source>
        <translation>Selenar est lancé depuis %1. Il va se déplacer dans votre dossier «&#xa0;Applications&#xa0;» et se rouvrir. Aucun mot de passe administrateur n’est nécessaire, et la copie téléchargée sera mise à la corbeille.</translation>
    </message>
    <message>
        <source>Move and Reopen</source>
        <translation>Déplacer et rouvrir</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Drag Selenar.app into your Applications folder in your file manager, then open it again.</source>
        <translation>Faites glisser Selenar.app dans votre dossier «&#xa0;Applications&#xa0;» avec votre gestionnaire de fichiers, puis rouvrez-le.</translation>
    </message>
    <message>
        <source>Selenar is already running from %1</source>
        <translation>Selenar est déjà lancé depuis %1</translation>
    </message>
    <message>
        <source>There is no Applications folder to move Selenar to.</source>
        <translation>Il n’existe aucun dossier «&#xa0;Applications&#xa0;» où déplacer Selenar.</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>There is no application bundle to start at login.</source>
        <translation>Il n’y a aucun paquet d’application à lancer à l’ouverture de session.</translation>
    </message>
    <message>
        <source>The bundle identifier cannot name an autostart entry: %1</source>
        <translation>L’identifiant du paquet ne peut pas servir de nom à une entrée de démarrage automatique&#xa0;: %1</translation>
    </message>
    <message>
        <source>The application&apos;s path cannot be written in an autostart entry: %1</source>
        <translation>Le chemin de l’application ne peut pas être écrit dans une entrée de démarrage automatique&#xa0;: %1</translation>
    </message>
    <message>
        <source>There is no home folder to keep the autostart entry in.</source>
        <translation>Il n’y a pas de dossier personnel où garder l’entrée de démarrage automatique.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>About Selenar</source>
        <translation>À propos de Selenar</translation>
    </message>
    <message>
        <source>Quit Selenar</source>
        <translation>Quitter Selenar</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Highlight Upcoming Full Moon</source>
        <translation>Signaler la prochaine pleine lune</translation>
    </message>
    <message>
        <source>Highlight Upcoming New Moon</source>
        <translation>Signaler la prochaine nouvelle lune</translation>
    </message>
    <message>
        <source>Show the Moon as Seen from the Southern Hemisphere</source>
        <translation>Montrer la Lune vue de l’hémisphère Sud</translation>
    </message>
    <message>
        <source>Notify Me of Full and New Moons</source>
        <translation>Me prévenir des pleines et nouvelles lunes</translation>
    </message>
    <message>
        <source>Panel Color: Automatic</source>
        <extracomment>Radio item: the icon follows the panel&apos;s colour as the desktop reports it.</extracomment>
        <translation>Couleur du panneau : automatique</translation>
    </message>
    <message>
        <source>Panel Color: Dark</source>
        <translation>Couleur du panneau : sombre</translation>
    </message>
    <message>
        <source>Panel Color: Light</source>
        <translation>Couleur du panneau : claire</translation>
    </message>
    <message>
        <source>Illumination: %1%</source>
        <extracomment>Menu line: %1 is a whole percentage, 0 to 100.</extracomment>
        <translation>Illumination&#xa0;: %1&#x202f;%</translation>
    </message>
    <message numerus="yes">
        <source>Moon age: %1 days</source>
        <extracomment>Menu line: days since the last new moon. %1 always has one decimal (3.5), already written with the language&apos;s decimal mark; the form is chosen by the whole days before it.</extracomment>
        <translation>
            <numerusform>Âge de la Lune&#xa0;: %1 jour</numerusform>
            <numerusform>Âge de la Lune&#xa0;: %1 jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Next New Moon: %1</source>
        <extracomment>Menu line: %1 is a medium date and a short time.</extracomment>
        <translation>Prochaine nouvelle lune&#xa0;: %1</translation>
    </message>
    <message>
        <source>Next Full Moon: %1</source>
        <extracomment>Menu line: %1 is a medium date and a short time.</extracomment>
        <translation>Prochaine pleine lune&#xa0;: %1</translation>
    </message>
    <message>
        <source>New Moon today at %1</source>
        <extracomment>Event line: %1 is a short time.</extracomment>
        <translation>Nouvelle lune aujourd’hui à %1</translation>
    </message>
    <message>
        <source>Full Moon today at %1</source>
        <translation>Pleine lune aujourd’hui à %1</translation>
    </message>
    <message>
        <source>New Moon tomorrow at %1</source>
        <extracomment>Event line: %1 is a short time.</extracomment>
        <translation>Nouvelle lune demain à %1</translation>
    </message>
    <message>
        <source>Full Moon tomorrow at %1</source>
        <translation>Pleine lune demain à %1</translation>
    </message>
    <message>
        <source>New Moon %1</source>
        <extracomment>Event line: %1 is a medium date and a short time.</extracomment>
        <translation>Nouvelle lune le %1</translation>
    </message>
    <message>
        <source>Full Moon %1</source>
        <translation>Pleine lune le %1</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>New Moon today</source>
        <extracomment>Notification summary: the event is due later today.</extracomment>
        <translation>Nouvelle lune aujourd’hui</translation>
    </message>
    <message>
        <source>Full Moon today</source>
        <translation>Pleine lune aujourd’hui</translation>
    </message>
    <message>
        <source>New Moon tomorrow</source>
        <extracomment>Notification summary: the event is due tomorrow.</extracomment>
        <translation>Nouvelle lune demain</translation>
    </message>
    <message>
        <source>Full Moon tomorrow</source>
        <translation>Pleine lune demain</translation>
    </message>
    <message>
        <source>New Moon on %1</source>
        <extracomment>Notification summary when the event is neither today nor tomorrow: %1 is a medium date.</extracomment>
        <translation>Nouvelle lune le %1</translation>
    </message>
    <message>
        <source>Full Moon on %1</source>
        <translation>Pleine lune le %1</translation>
    </message>
    <message>
        <source>at %1 · %2% illuminated</source>
        <extracomment>Notification body under the summary: %1 is the event&apos;s short time, %2 the Moon&apos;s illumination now as a whole percentage.</extracomment>
        <translation>à %1 · %2 % d’illumination</translation>
    </message>
    <message>
        <source>Selenar needs AppIndicator</source>
        <extracomment>Notification summary on GNOME when no status area shows Selenar&apos;s icon. Short: GNOME&apos;s notification list shows about 26 characters of it.</extracomment>
        <translation>Selenar requiert AppIndicator</translation>
    </message>
    <message>
        <source>Selenar is running, but GNOME Shell shows its Moon only with the AppIndicator extension. Install the package gnome-shell-extension-appindicator, log in again, then turn the extension on in the Extensions app or run: gnome-extensions enable ubuntu-appindicators@ubuntu.com</source>
        <extracomment>Notification body under that summary; GNOME&apos;s banner shows six lines of it. Keep the package name and the command exactly; name the Extensions app as GNOME does in the language.</extracomment>
        <translation>Selenar fonctionne, mais GNOME Shell n’affiche sa Lune qu’avec l’extension AppIndicator. Installez le paquet gnome-shell-extension-appindicator, reconnectez-vous, puis activez l’extension dans Extensions ou exécutez : gnome-extensions enable ubuntu-appindicators@ubuntu.com</translation>
    </message>
</context>
<context>
    <name>PhaseName</name>
    <message>
        <source>New Moon</source>
        <extracomment>Name of the Moon&apos;s phase: shown after the phase symbol in the menu, at the start of the tooltip.</extracomment>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <extracomment>Name of the Moon&apos;s phase: shown after the phase symbol in the menu, at the start of the tooltip.</extracomment>
        <translation>Premier croissant</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <extracomment>Name of the Moon&apos;s phase. Half of the disk lit, before full.</extracomment>
        <translation>Premier quartier</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <extracomment>Name of the Moon&apos;s phase. More than half lit, before full.</extracomment>
        <translation>Gibbeuse croissante</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <extracomment>Name of the Moon&apos;s phase.</extracomment>
        <translation>Pleine lune</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <extracomment>Name of the Moon&apos;s phase. More than half lit, after full.</extracomment>
        <translation>Gibbeuse décroissante</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <extracomment>Name of the Moon&apos;s phase. Half of the disk lit, after full.</extracomment>
        <translation>Dernier quartier</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <extracomment>Name of the Moon&apos;s phase.</extracomment>
        <translation>Dernier croissant</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>“%1” could not be changed</source>
        <extracomment>Alert title: %1 is the menu item&apos;s own title.</extracomment>
        <translation>Impossible de modifier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Selenar could not store the new value, so the setting stays as it was.</source>
        <translation>Selenar n’a pas pu enregistrer la nouvelle valeur&#xa0;; le réglage reste inchangé.</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>%1% illuminated</source>
        <extracomment>Tooltip, after the phase name and a dash: %1 is a whole percentage.</extracomment>
        <translation>%1&#x202f;% d’illumination</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Your package manager keeps Selenar up to date</source>
        <translation>Votre gestionnaire de paquets tient Selenar à jour</translation>
    </message>
    <message>
        <source>This copy was installed from a package, so it does not update itself: new versions come with your system&apos;s software updates.</source>
        <translation>Cette copie a été installée depuis un paquet et ne se met donc pas à jour elle-même&#xa0;: les nouvelles versions arrivent avec les mises à jour logicielles de votre système.</translation>
    </message>
    <message>
        <source>This copy of Selenar was built without an update source.</source>
        <translation>Cette copie de Selenar a été compilée sans source de mises à jour.</translation>
    </message>
    <message>
        <source>It does not look for newer versions; get them where you got this copy.</source>
        <translation>Elle ne recherche pas de versions plus récentes&#xa0;; procurez-vous-les là où vous avez obtenu cette copie.</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>Impossible de rechercher des mises à jour</translation>
    </message>
    <message>
        <source>The update address is not a secure web address (https).</source>
        <translation>L’adresse des mises à jour n’est pas une adresse web sécurisée (https).</translation>
    </message>
    <message>
        <source>Selenar is up to date</source>
        <translation>Selenar est à jour</translation>
    </message>
    <message>
        <source>Version %1 is the latest.</source>
        <translation>La version %1 est la plus récente.</translation>
    </message>
    <message>
        <source>The update information was unreadable.</source>
        <translation>Les informations de mise à jour étaient illisibles.</translation>
    </message>
    <message>
        <source>Selenar %1 is available</source>
        <translation>Selenar %1 est disponible</translation>
    </message>
    <message>
        <source>You have %1.</source>
        <translation>Vous avez la version %1.</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Installer et relancer</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>The update&apos;s download address is not a secure web address (https).</source>
        <translation>L’adresse de téléchargement de la mise à jour n’est pas une adresse web sécurisée (https).</translation>
    </message>
    <message>
        <source>Could not download the update.</source>
        <translation>Impossible de télécharger la mise à jour.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>La requête a expiré.</translation>
    </message>
    <message>
        <source>Selenar is not running from its application bundle, so it cannot update itself.</source>
        <translation>Selenar n’est pas lancé depuis son paquet d’application et ne peut donc pas se mettre à jour.</translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation>Impossible de décompresser l’archive de mise à jour.</translation>
    </message>
    <message>
        <source>The update archive did not contain Selenar.app.</source>
        <translation>L’archive de mise à jour ne contenait pas Selenar.app.</translation>
    </message>
    <message>
        <source>The update is for a different application.</source>
        <translation>La mise à jour concerne une autre application.</translation>
    </message>
    <message>
        <source>The update is not newer than the installed version.</source>
        <translation>La mise à jour n’est pas plus récente que la version installée.</translation>
    </message>
    <message>
        <source>The update&apos;s code signature is invalid.</source>
        <translation>La signature de code de la mise à jour n’est pas valide.</translation>
    </message>
    <message>
        <source>The address is not a secure web address (https).</source>
        <translation>L’adresse n’est pas une adresse web sécurisée (https).</translation>
    </message>
    <message>
        <source>The server did not finish answering in time.</source>
        <translation>Le serveur n’a pas fini de répondre à temps.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not a secure web address (https).</source>
        <translation>Le serveur a redirigé vers une adresse qui n’est pas une adresse web sécurisée (https).</translation>
    </message>
    <message>
        <source>The server sent a compressed answer that was not asked for.</source>
        <translation>Le serveur a envoyé une réponse compressée qui n’avait pas été demandée.</translation>
    </message>
    <message>
        <source>The download is larger than the %1 MiB allowed.</source>
        <translation>Le téléchargement dépasse les %1 Mio autorisés.</translation>
    </message>
    <message>
        <source>The update archive has more than %1 entries.</source>
        <translation>L’archive de mise à jour contient plus de %1 éléments.</translation>
    </message>
    <message>
        <source>The update archive contains an absolute path or a path with &quot;..&quot;.</source>
        <translation>L’archive de mise à jour contient un chemin absolu ou un chemin avec «&#xa0;..&#xa0;».</translation>
    </message>
    <message>
        <source>The update archive contains items outside Selenar.app.</source>
        <translation>L’archive de mise à jour contient des éléments hors de Selenar.app.</translation>
    </message>
    <message>
        <source>The update archive contains a device, pipe, socket or hard link.</source>
        <translation>L’archive de mise à jour contient un périphérique, un tube, un socket ou un lien physique.</translation>
    </message>
    <message>
        <source>The update archive contains a file with the setuid or setgid bit.</source>
        <translation>L’archive de mise à jour contient un fichier avec le bit setuid ou setgid.</translation>
    </message>
    <message>
        <source>The update archive unpacks to more than %1.</source>
        <translation>L’archive de mise à jour dépasse %1 une fois décompressée.</translation>
    </message>
    <message>
        <source>The update archive is not a readable zip archive.</source>
        <translation>L’archive de mise à jour n’est pas une archive ZIP lisible.</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1: %2. Download the update from %3/selenar once that is solved.

(%4)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason (no space left, read-only file system), %3 a web host.</extracomment>
        <translation>Selenar n’a pas pu se mettre à jour dans %1&#xa0;: %2. Téléchargez la mise à jour sur %3/selenar une fois le problème résolu.

(%4)</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1, which this account cannot write to. Move Selenar to the Applications folder in your home folder — that needs no administrator password — or download the update from %2/selenar.

(%3)</source>
        <translation>Selenar n’a pas pu se mettre à jour dans %1, où ce compte ne peut pas écrire. Déplacez Selenar dans le dossier «&#xa0;Applications&#xa0;» de votre dossier personnel — aucun mot de passe administrateur n’est nécessaire — ou téléchargez la mise à jour sur %2/selenar.

(%3)</translation>
    </message>
    <message>
        <source>The update was not signed by %1.</source>
        <translation>La mise à jour n’a pas été signée par %1.</translation>
    </message>
    <message>
        <source>The download helper ended without an answer.</source>
        <translation>Le programme d’aide au téléchargement s’est arrêté sans réponse.</translation>
    </message>
    <message>
        <source>The download ended before it was complete.</source>
        <translation>Le téléchargement s’est arrêté avant d’être terminé.</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 Kio</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1: %2. Download the update again once that is solved.

(%3)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason (no space left, read-only file system), %3 the detailed error.</extracomment>
        <translation>Selenar n’a pas pu se mettre à jour dans %1 : %2. Téléchargez de nouveau la mise à jour une fois le problème résolu.

(%3)</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1, which this account cannot write to. Move Selenar to the Applications folder in your home folder — that needs no administrator password — and check for updates again.

(%2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Selenar n’a pas pu se mettre à jour dans %1, où ce compte ne peut pas écrire. Déplacez Selenar dans le dossier « Applications » de votre dossier personnel — aucun mot de passe administrateur n’est nécessaire — puis recherchez de nouveau les mises à jour.

(%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 It did not finish within %n seconds.</source>
        <extracomment>%1 is the sentence that says what failed (&quot;The update archive could not be unpacked.&quot;), %n the limit.</extracomment>
        <translation>
            <numerusform>%1 L’opération ne s’est pas terminée en %n seconde.</numerusform>
            <numerusform>%1 L’opération ne s’est pas terminée en %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>An update is already being installed</source>
        <translation>Une mise à jour est déjà en cours d’installation</translation>
    </message>
    <message>
        <source>Selenar relaunches as the new version once it is done.</source>
        <translation>Selenar redémarrera dans sa nouvelle version une fois l’opération terminée.</translation>
    </message>
    <message>
        <source>The folder %1 is not private to this account.</source>
        <translation>Le dossier %1 n’est pas privé pour ce compte.</translation>
    </message>
    <message>
        <source>There is no home folder for the temporary folder.</source>
        <translation>Il n’y a pas de dossier personnel pour le dossier temporaire.</translation>
    </message>
    <message>
        <source>The download helper&apos;s answer was too long.</source>
        <translation>La réponse du programme d’aide au téléchargement était trop longue.</translation>
    </message>
</context>
</TS>
