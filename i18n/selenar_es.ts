<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>The moon in your menu bar.</source>
        <translation>La Luna en tu barra de menús.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Window title: %1 is the application&apos;s name.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <extracomment>The one button of an alert that only informs.</extracomment>
        <translation>Aceptar</translation>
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
        <translation>Sin argumentos, Selenar muestra la Luna en el área de estado.</translation>
    </message>
    <message>
        <source>write the menu&apos;s information lines, one per line</source>
        <translation>escribe las líneas de información del menú, una por línea</translation>
    </message>
    <message>
        <source>write one line of JSON for status bars (text, tooltip, class, alt, percentage)</source>
        <translation>escribe una línea de JSON para barras de estado (text, tooltip, class, alt, percentage)</translation>
    </message>
    <message>
        <source>draw the status icon into a PNG file (&quot;-&quot;: standard output)</source>
        <translation>dibuja el icono de estado en un archivo PNG («-»: salida estándar)</translation>
    </message>
    <message>
        <source>the icon&apos;s width and height in pixels, 1 to 4096 (default 36)</source>
        <translation>ancho y alto del icono en píxeles, de 1 a 4096 (36 por omisión)</translation>
    </message>
    <message>
        <source>draw for a dark background</source>
        <translation>dibuja para un fondo oscuro</translation>
    </message>
    <message>
        <source>draw for a light background (the default)</source>
        <translation>dibuja para un fondo claro (opción predeterminada)</translation>
    </message>
    <message>
        <source>draw the ring that marks a new or full moon due within 24 hours</source>
        <translation>dibuja el anillo que señala una luna nueva o llena en las próximas 24 horas</translation>
    </message>
    <message>
        <source>draw the Moon as seen from the southern hemisphere</source>
        <translation>dibuja la Luna tal como se ve desde el hemisferio sur</translation>
    </message>
    <message>
        <source>use TIME instead of the clock: ISO 8601 with a zone offset or Z</source>
        <translation>usa TIME en lugar del reloj: ISO 8601 con desfase horario o Z</translation>
    </message>
    <message>
        <source>(2023-11-14T22:13:20Z, 2023-11-14T23:13+01:00) or Unix seconds</source>
        <translation>(2023-11-14T22:13:20Z, 2023-11-14T23:13+01:00) o segundos Unix</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>muestra este texto</translation>
    </message>
    <message>
        <source>show the version and build</source>
        <translation>muestra la versión y la compilación</translation>
    </message>
    <message>
        <source>%1 needs --icon FILE.png</source>
        <translation>%1 requiere --icon FILE.png</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>no se pudo escribir en la salida estándar</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1 cannot be combined with %2</source>
        <translation>%1 no se puede combinar con %2</translation>
    </message>
    <message>
        <source>--icon needs a FILE.png</source>
        <translation>--icon necesita un FILE.png</translation>
    </message>
    <message>
        <source>--at is given twice</source>
        <translation>--at aparece dos veces</translation>
    </message>
    <message>
        <source>--at needs a TIME</source>
        <translation>--at necesita un TIME</translation>
    </message>
    <message>
        <source>--size is given twice</source>
        <translation>--size aparece dos veces</translation>
    </message>
    <message>
        <source>--size needs PX</source>
        <translation>--size necesita PX</translation>
    </message>
    <message>
        <source>--size %1 is not a whole number of pixels from 1 to 4096</source>
        <translation>--size %1 no es un número entero de píxeles entre 1 y 4096</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>--at needs --print, --json or --icon</source>
        <translation>--at requiere --print, --json o --icon</translation>
    </message>
    <message>
        <source>nothing to do: give --print, --json, --icon or --help</source>
        <translation>nada que hacer: indica --print, --json, --icon o --help</translation>
    </message>
    <message>
        <source>--at %1 is neither an ISO 8601 time with a zone offset or Z nor Unix seconds</source>
        <translation>--at %1 no es una hora ISO 8601 con desfase horario o Z ni un número de segundos Unix</translation>
    </message>
    <message>
        <source>--at %1 lies outside the years 1 to 9999</source>
        <translation>--at %1 está fuera de los años 1 a 9999</translation>
    </message>
</context>
<context>
    <name>Icon</name>
    <message>
        <source>The icon size must be a positive number of pixels, not %1.</source>
        <translation>El tamaño del icono debe ser un número positivo de píxeles, no %1.</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %1 pixel icon.</source>
        <translation>No hay memoria suficiente para un icono de %1 × %1 píxeles.</translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>Move Selenar to the Applications folder</source>
        <translation>Mover Selenar a la carpeta «Applications»</translation>
    </message>
    <message>
        <source>Selenar is running from a temporary location, which stops Launch at Login and automatic updates from working. Selenar will move itself to the Applications folder and relaunch.</source>
        <translation>Selenar se está ejecutando desde una ubicación temporal, lo que impide que funcionen «Abrir al iniciar sesión» y las actualizaciones automáticas. Selenar se moverá a la carpeta «Applications» y se reiniciará.</translation>
    </message>
    <message>
        <source>Move and Relaunch</source>
        <translation>Mover y reiniciar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Could not move Selenar</source>
        <translation>No se pudo mover Selenar</translation>
    </message>
    <message>
        <source>Drag Selenar.app into the Applications folder in your file manager, then open it again.</source>
        <translation>Arrastra Selenar.app a la carpeta «Applications» en tu gestor de archivos y vuelve a abrirlo.</translation>
    </message>
    <message>
        <source>Move Selenar to your Applications folder?</source>
        <translation>¿Mover Selenar a tu carpeta «Applications»?</translation>
    </message>
    <message>
        <source>Selenar is running from %1. It will move itself to your Applications folder and reopen. That needs no administrator password, and the copy you downloaded goes to the Trash.</source>
        <translation>Selenar se está ejecutando desde %1. Se moverá a tu carpeta «Applications» y se volverá a abrir. No hace falta contraseña de administrador, y la copia que descargaste irá a la papelera.</translation>
    </message>
    <message>
        <source>Move and Reopen</source>
        <translation>Mover y volver a abrir</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Drag Selenar.app into your Applications folder in your file manager, then open it again.</source>
        <translation>Arrastra Selenar.app a tu carpeta «Applications» en tu gestor de archivos y vuelve a abrirlo.</translation>
    </message>
    <message>
        <source>Selenar is already running from %1</source>
        <translation>Selenar ya se está ejecutando desde %1</translation>
    </message>
    <message>
        <source>There is no Applications folder to move Selenar to.</source>
        <translation>No hay ninguna carpeta «Applications» a la que mover Selenar.</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>There is no application bundle to start at login.</source>
        <translation>No hay ningún paquete de aplicación que abrir al iniciar sesión.</translation>
    </message>
    <message>
        <source>The bundle identifier cannot name an autostart entry: %1</source>
        <translation>El identificador del paquete no sirve como nombre de una entrada de inicio automático: %1</translation>
    </message>
    <message>
        <source>The application&apos;s path cannot be written in an autostart entry: %1</source>
        <translation>La ruta de la aplicación no se puede escribir en una entrada de inicio automático: %1</translation>
    </message>
    <message>
        <source>There is no home folder to keep the autostart entry in.</source>
        <translation>No hay carpeta personal donde guardar la entrada de inicio automático.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>About Selenar</source>
        <translation>Acerca de Selenar</translation>
    </message>
    <message>
        <source>Quit Selenar</source>
        <translation>Salir de Selenar</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Highlight Upcoming Full Moon</source>
        <translation>Destacar la próxima luna llena</translation>
    </message>
    <message>
        <source>Highlight Upcoming New Moon</source>
        <translation>Destacar la próxima luna nueva</translation>
    </message>
    <message>
        <source>Show the Moon as Seen from the Southern Hemisphere</source>
        <translation>Mostrar la Luna vista desde el hemisferio sur</translation>
    </message>
    <message>
        <source>Notify Me of Full and New Moons</source>
        <translation>Avisarme de las lunas llenas y nuevas</translation>
    </message>
    <message>
        <source>Panel Color: Automatic</source>
        <extracomment>Radio item: the icon follows the panel&apos;s colour as the desktop reports it.</extracomment>
        <translation>Color del panel: automático</translation>
    </message>
    <message>
        <source>Panel Color: Dark</source>
        <translation>Color del panel: oscuro</translation>
    </message>
    <message>
        <source>Panel Color: Light</source>
        <translation>Color del panel: claro</translation>
    </message>
    <message>
        <source>Illumination: %1%</source>
        <extracomment>Menu line: %1 is a whole percentage, 0 to 100.</extracomment>
        <translation>Iluminación: %1&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>Moon age: %1 days</source>
        <extracomment>Menu line: days since the last new moon. %1 always has one decimal (3.5), already written with the language&apos;s decimal mark; the form is chosen by the whole days before it.</extracomment>
        <translation>
            <numerusform>Edad de la Luna: %1 días</numerusform>
            <numerusform>Edad de la Luna: %1 días</numerusform>
        </translation>
    </message>
    <message>
        <source>Next New Moon: %1</source>
        <extracomment>Menu line: %1 is a medium date and a short time.</extracomment>
        <translation>Próxima luna nueva: %1</translation>
    </message>
    <message>
        <source>Next Full Moon: %1</source>
        <extracomment>Menu line: %1 is a medium date and a short time.</extracomment>
        <translation>Próxima luna llena: %1</translation>
    </message>
    <message>
        <source>New Moon today at %1</source>
        <extracomment>Event line: %1 is a short time.</extracomment>
        <translation>Luna nueva hoy, %1</translation>
    </message>
    <message>
        <source>Full Moon today at %1</source>
        <translation>Luna llena hoy, %1</translation>
    </message>
    <message>
        <source>New Moon tomorrow at %1</source>
        <extracomment>Event line: %1 is a short time.</extracomment>
        <translation>Luna nueva mañana, %1</translation>
    </message>
    <message>
        <source>Full Moon tomorrow at %1</source>
        <translation>Luna llena mañana, %1</translation>
    </message>
    <message>
        <source>New Moon %1</source>
        <extracomment>Event line: %1 is a medium date and a short time.</extracomment>
        <translation>Luna nueva el %1</translation>
    </message>
    <message>
        <source>Full Moon %1</source>
        <translation>Luna llena el %1</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>New Moon today</source>
        <extracomment>Notification summary: the event is due later today.</extracomment>
        <translation>Luna nueva hoy</translation>
    </message>
    <message>
        <source>Full Moon today</source>
        <translation>Luna llena hoy</translation>
    </message>
    <message>
        <source>New Moon tomorrow</source>
        <extracomment>Notification summary: the event is due tomorrow.</extracomment>
        <translation>Luna nueva mañana</translation>
    </message>
    <message>
        <source>Full Moon tomorrow</source>
        <translation>Luna llena mañana</translation>
    </message>
    <message>
        <source>New Moon on %1</source>
        <extracomment>Notification summary when the event is neither today nor tomorrow: %1 is a medium date.</extracomment>
        <translation>Luna nueva el %1</translation>
    </message>
    <message>
        <source>Full Moon on %1</source>
        <translation>Luna llena el %1</translation>
    </message>
    <message>
        <source>at %1 · %2% illuminated</source>
        <extracomment>Notification body under the summary: %1 is the event&apos;s short time, %2 the Moon&apos;s illumination now as a whole percentage.</extracomment>
        <translation>%1 · %2 % de iluminación</translation>
    </message>
    <message>
        <source>Selenar needs AppIndicator</source>
        <extracomment>Notification summary on GNOME when no status area shows Selenar&apos;s icon. Short: GNOME&apos;s notification list shows about 26 characters of it.</extracomment>
        <translation>Selenar necesita AppIndicator</translation>
    </message>
    <message>
        <source>Selenar is running, but GNOME Shell shows its Moon only with the AppIndicator extension. Install the package gnome-shell-extension-appindicator, log in again, then turn the extension on in the Extensions app or run: gnome-extensions enable ubuntu-appindicators@ubuntu.com</source>
        <extracomment>Notification body under that summary; GNOME&apos;s banner shows six lines of it. Keep the package name and the command exactly; name the Extensions app as GNOME does in the language.</extracomment>
        <translation>Selenar está en marcha, pero GNOME Shell solo muestra su Luna con la extensión AppIndicator. Instale el paquete gnome-shell-extension-appindicator, vuelva a iniciar sesión y active la extensión en Extensiones o ejecute: gnome-extensions enable ubuntu-appindicators@ubuntu.com</translation>
    </message>
</context>
<context>
    <name>PhaseName</name>
    <message>
        <source>New Moon</source>
        <extracomment>Name of the Moon&apos;s phase: shown after the phase symbol in the menu, at the start of the tooltip.</extracomment>
        <translation>Luna nueva</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <extracomment>Name of the Moon&apos;s phase: shown after the phase symbol in the menu, at the start of the tooltip.</extracomment>
        <translation>Luna creciente</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <extracomment>Name of the Moon&apos;s phase. Half of the disk lit, before full.</extracomment>
        <translation>Cuarto creciente</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <extracomment>Name of the Moon&apos;s phase. More than half lit, before full.</extracomment>
        <translation>Gibosa creciente</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <extracomment>Name of the Moon&apos;s phase.</extracomment>
        <translation>Luna llena</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <extracomment>Name of the Moon&apos;s phase. More than half lit, after full.</extracomment>
        <translation>Gibosa menguante</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <extracomment>Name of the Moon&apos;s phase. Half of the disk lit, after full.</extracomment>
        <translation>Cuarto menguante</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <extracomment>Name of the Moon&apos;s phase.</extracomment>
        <translation>Luna menguante</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>“%1” could not be changed</source>
        <extracomment>Alert title: %1 is the menu item&apos;s own title.</extracomment>
        <translation>No se pudo cambiar «%1»</translation>
    </message>
    <message>
        <source>Selenar could not store the new value, so the setting stays as it was.</source>
        <translation>Selenar no pudo guardar el nuevo valor, así que el ajuste sigue como estaba.</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>%1% illuminated</source>
        <extracomment>Tooltip, after the phase name and a dash: %1 is a whole percentage.</extracomment>
        <translation>%1&#xa0;% de iluminación</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Your package manager keeps Selenar up to date</source>
        <translation>Su gestor de paquetes mantiene Selenar actualizado</translation>
    </message>
    <message>
        <source>This copy was installed from a package, so it does not update itself: new versions come with your system&apos;s software updates.</source>
        <translation>Esta copia se instaló desde un paquete, así que no se actualiza sola: las nuevas versiones llegan con las actualizaciones de software de su sistema.</translation>
    </message>
    <message>
        <source>This copy of Selenar was built without an update source.</source>
        <translation>Esta copia de Selenar se compiló sin una fuente de actualizaciones.</translation>
    </message>
    <message>
        <source>It does not look for newer versions; get them where you got this copy.</source>
        <translation>No busca versiones más recientes; consígalas donde obtuvo esta copia.</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>No se pudieron buscar actualizaciones</translation>
    </message>
    <message>
        <source>The update address is not a secure web address (https).</source>
        <translation>La dirección de actualizaciones no es una dirección web segura (https).</translation>
    </message>
    <message>
        <source>Selenar is up to date</source>
        <translation>Selenar está actualizado</translation>
    </message>
    <message>
        <source>Version %1 is the latest.</source>
        <translation>La versión %1 es la más reciente.</translation>
    </message>
    <message>
        <source>The update information was unreadable.</source>
        <translation>No se pudo leer la información de la actualización.</translation>
    </message>
    <message>
        <source>Selenar %1 is available</source>
        <translation>Selenar %1 está disponible</translation>
    </message>
    <message>
        <source>You have %1.</source>
        <translation>Tienes la versión %1.</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Instalar y reiniciar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Error al actualizar</translation>
    </message>
    <message>
        <source>The update&apos;s download address is not a secure web address (https).</source>
        <translation>La dirección de descarga de la actualización no es una dirección web segura (https).</translation>
    </message>
    <message>
        <source>Could not download the update.</source>
        <translation>No se pudo descargar la actualización.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Se agotó el tiempo de espera de la solicitud.</translation>
    </message>
    <message>
        <source>Selenar is not running from its application bundle, so it cannot update itself.</source>
        <translation>Selenar no se está ejecutando desde su paquete de aplicación, así que no puede actualizarse.</translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation>No se pudo descomprimir el archivo de la actualización.</translation>
    </message>
    <message>
        <source>The update archive did not contain Selenar.app.</source>
        <translation>El archivo de la actualización no contenía Selenar.app.</translation>
    </message>
    <message>
        <source>The update is for a different application.</source>
        <translation>La actualización es para otra aplicación.</translation>
    </message>
    <message>
        <source>The update is not newer than the installed version.</source>
        <translation>La actualización no es más reciente que la versión instalada.</translation>
    </message>
    <message>
        <source>The update&apos;s code signature is invalid.</source>
        <translation>La firma de código de la actualización no es válida.</translation>
    </message>
    <message>
        <source>The address is not a secure web address (https).</source>
        <translation>La dirección no es una dirección web segura (https).</translation>
    </message>
    <message>
        <source>The server did not finish answering in time.</source>
        <translation>El servidor no terminó de responder a tiempo.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not a secure web address (https).</source>
        <translation>El servidor redirigió a una dirección que no es una dirección web segura (https).</translation>
    </message>
    <message>
        <source>The server sent a compressed answer that was not asked for.</source>
        <translation>El servidor envió una respuesta comprimida que no se había pedido.</translation>
    </message>
    <message>
        <source>The download is larger than the %1 MiB allowed.</source>
        <translation>La descarga supera los %1 MiB permitidos.</translation>
    </message>
    <message>
        <source>The update archive has more than %1 entries.</source>
        <translation>El archivo de la actualización tiene más de %1 entradas.</translation>
    </message>
    <message>
        <source>The update archive contains an absolute path or a path with &quot;..&quot;.</source>
        <translation>El archivo de la actualización contiene una ruta absoluta o una ruta con «..».</translation>
    </message>
    <message>
        <source>The update archive contains items outside Selenar.app.</source>
        <translation>El archivo de la actualización contiene elementos fuera de Selenar.app.</translation>
    </message>
    <message>
        <source>The update archive contains a device, pipe, socket or hard link.</source>
        <translation>El archivo de la actualización contiene un dispositivo, una tubería, un socket o un enlace duro.</translation>
    </message>
    <message>
        <source>The update archive contains a file with the setuid or setgid bit.</source>
        <translation>El archivo de la actualización contiene un archivo con el bit setuid o setgid.</translation>
    </message>
    <message>
        <source>The update archive unpacks to more than %1.</source>
        <translation>El archivo de la actualización ocupa más de %1 al descomprimirse.</translation>
    </message>
    <message>
        <source>The update archive is not a readable zip archive.</source>
        <translation>El archivo de la actualización no es un archivo ZIP legible.</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1: %2. Download the update from %3/selenar once that is solved.

(%4)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason (no space left, read-only file system), %3 a web host.</extracomment>
        <translation>Selenar no pudo actualizarse en %1: %2. Descargue la actualización desde %3/selenar cuando se haya resuelto.

(%4)</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1, which this account cannot write to. Move Selenar to the Applications folder in your home folder — that needs no administrator password — or download the update from %2/selenar.

(%3)</source>
        <translation>Selenar no pudo actualizarse en %1, porque esta cuenta no puede escribir allí. Mueve Selenar a la carpeta «Applications» de tu carpeta personal (no hace falta contraseña de administrador) o descarga la actualización desde %2/selenar.

(%3)</translation>
    </message>
    <message>
        <source>The update was not signed by %1.</source>
        <translation>La actualización no está firmada por %1.</translation>
    </message>
    <message>
        <source>The download helper ended without an answer.</source>
        <translation>El programa auxiliar de descarga terminó sin dar respuesta.</translation>
    </message>
    <message>
        <source>The download ended before it was complete.</source>
        <translation>La descarga terminó antes de completarse.</translation>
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
        <translation>Selenar no pudo actualizarse en %1: %2. Vuelva a descargar la actualización cuando se haya resuelto.

(%3)</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1, which this account cannot write to. Move Selenar to the Applications folder in your home folder — that needs no administrator password — and check for updates again.

(%2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Selenar no pudo actualizarse en %1, porque esta cuenta no puede escribir allí. Mueve Selenar a la carpeta «Applications» de tu carpeta personal (no hace falta contraseña de administrador) y vuelve a buscar actualizaciones.

(%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 It did not finish within %n seconds.</source>
        <extracomment>%1 is the sentence that says what failed (&quot;The update archive could not be unpacked.&quot;), %n the limit.</extracomment>
        <translation>
            <numerusform>%1 No terminó en %n segundo.</numerusform>
            <numerusform>%1 No terminó en %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>An update is already being installed</source>
        <translation>Ya se está instalando una actualización</translation>
    </message>
    <message>
        <source>Selenar relaunches as the new version once it is done.</source>
        <translation>Selenar se reiniciará con la nueva versión cuando termine.</translation>
    </message>
    <message>
        <source>The folder %1 is not private to this account.</source>
        <translation>La carpeta %1 no es privada de esta cuenta.</translation>
    </message>
    <message>
        <source>There is no home folder for the temporary folder.</source>
        <translation>No hay carpeta personal para la carpeta temporal.</translation>
    </message>
    <message>
        <source>The download helper&apos;s answer was too long.</source>
        <translation>La respuesta del programa auxiliar de descarga era demasiado larga.</translation>
    </message>
</context>
</TS>
