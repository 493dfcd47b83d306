<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>The moon in your menu bar.</source>
        <translation>A Lua na sua barra de menus.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Window title: %1 is the application&apos;s name.</extracomment>
        <translation>Sobre o %1</translation>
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
        <translation>Sem argumentos, o Selenar mostra a Lua na área de status.</translation>
    </message>
    <message>
        <source>write the menu&apos;s information lines, one per line</source>
        <translation>escreve as linhas de informação do menu, uma por linha</translation>
    </message>
    <message>
        <source>write one line of JSON for status bars (text, tooltip, class, alt, percentage)</source>
        <translation>escreve uma linha de JSON para barras de status (text, tooltip, class, alt, percentage)</translation>
    </message>
    <message>
        <source>draw the status icon into a PNG file (&quot;-&quot;: standard output)</source>
        <translation>desenha o ícone de status em um arquivo PNG (&quot;-&quot;: saída padrão)</translation>
    </message>
    <message>
        <source>the icon&apos;s width and height in pixels, 1 to 4096 (default 36)</source>
        <translation>largura e altura do ícone em pixels, de 1 a 4096 (padrão 36)</translation>
    </message>
    <message>
        <source>draw for a dark background</source>
        <translation>desenha para um fundo escuro</translation>
    </message>
    <message>
        <source>draw for a light background (the default)</source>
        <translation>desenha para um fundo claro (padrão)</translation>
    </message>
    <message>
        <source>draw the ring that marks a new or full moon due within 24 hours</source>
        <translation>desenha o anel que indica lua nova ou cheia nas próximas 24 horas</translation>
    </message>
    <message>
        <source>draw the Moon as seen from the southern hemisphere</source>
        <translation>desenha a Lua como vista do hemisfério Sul</translation>
    </message>
    <message>
        <source>use TIME instead of the clock: ISO 8601 with a zone offset or Z</source>
        <translation>usa TIME em vez do relógio: ISO 8601 com deslocamento de fuso ou Z</translation>
    </message>
    <message>
        <source>(2023-11-14T22:13:20Z, 2023-11-14T23:13+01:00) or Unix seconds</source>
        <translation>(2023-11-14T22:13:20Z, 2023-11-14T23:13+01:00) ou segundos Unix</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>mostra este texto</translation>
    </message>
    <message>
        <source>show the version and build</source>
        <translation>mostra a versão e a compilação</translation>
    </message>
    <message>
        <source>%1 needs --icon FILE.png</source>
        <translation>%1 requer --icon FILE.png</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>não foi possível escrever na saída padrão</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>%1 cannot be combined with %2</source>
        <translation>%1 não pode ser combinado com %2</translation>
    </message>
    <message>
        <source>--icon needs a FILE.png</source>
        <translation>--icon precisa de um FILE.png</translation>
    </message>
    <message>
        <source>--at is given twice</source>
        <translation>--at foi informado duas vezes</translation>
    </message>
    <message>
        <source>--at needs a TIME</source>
        <translation>--at precisa de um TIME</translation>
    </message>
    <message>
        <source>--size is given twice</source>
        <translation>--size foi informado duas vezes</translation>
    </message>
    <message>
        <source>--size needs PX</source>
        <translation>--size precisa de PX</translation>
    </message>
    <message>
        <source>--size %1 is not a whole number of pixels from 1 to 4096</source>
        <translation>--size %1 não é um número inteiro de pixels entre 1 e 4096</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>--at needs --print, --json or --icon</source>
        <translation>--at requer --print, --json ou --icon</translation>
    </message>
    <message>
        <source>nothing to do: give --print, --json, --icon or --help</source>
        <translation>nada a fazer: informe --print, --json, --icon ou --help</translation>
    </message>
    <message>
        <source>--at %1 is neither an ISO 8601 time with a zone offset or Z nor Unix seconds</source>
        <translation>--at %1 não é um horário ISO 8601 com deslocamento de fuso ou Z nem um número de segundos Unix</translation>
    </message>
    <message>
        <source>--at %1 lies outside the years 1 to 9999</source>
        <translation>--at %1 está fora dos anos 1 a 9999</translation>
    </message>
</context>
<context>
    <name>Icon</name>
    <message>
        <source>The icon size must be a positive number of pixels, not %1.</source>
        <translation>O tamanho do ícone deve ser um número positivo de pixels, não %1.</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %1 pixel icon.</source>
        <translation>Memória insuficiente para um ícone de %1 × %1 pixels.</translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>Move Selenar to the Applications folder</source>
        <translation>Mover o Selenar para a pasta “Applications”</translation>
    </message>
    <message>
        <source>Selenar is running from a temporary location, which stops Launch at Login and automatic updates from working. Selenar will move itself to the Applications folder and relaunch.</source>
        <translation>O Selenar está sendo executado de um local temporário, o que impede que “Iniciar ao fazer login” e as atualizações automáticas funcionem. O Selenar vai se mover para a pasta “Applications” e reiniciar.</translation>
    </message>
    <message>
        <source>Move and Relaunch</source>
        <translation>Mover e reiniciar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Could not move Selenar</source>
        <translation>Não foi possível mover o Selenar</translation>
    </message>
    <message>
        <source>Drag Selenar.app into the Applications folder in your file manager, then open it again.</source>
        <translation>Arraste o Selenar.app para a pasta “Applications” no seu gerenciador de arquivos e abra-o novamente.</translation>
    </message>
    <message>
        <source>Move Selenar to your Applications folder?</source>
        <translation>Mover o Selenar para a sua pasta “Applications”?</translation>
    </message>
    <message>
        <source>Selenar is running from %1. It will move itself to your Applications folder and reopen. That needs no administrator password, and the copy you downloaded goes to the Trash.</source>
        <translation>O Selenar está sendo executado de %1. Ele vai se mover para a sua pasta “Applications” e abrir de novo. Não é preciso senha de administrador, e a cópia baixada vai para a lixeira.</translation>
    </message>
    <message>
        <source>Move and Reopen</source>
        <translation>Mover e reabrir</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Drag Selenar.app into your Applications folder in your file manager, then open it again.</source>
        <translation>Arraste o Selenar.app para a sua pasta “Applications” no gerenciador de arquivos e abra-o novamente.</translation>
    </message>
    <message>
        <source>Selenar is already running from %1</source>
        <translation>O Selenar já está sendo executado de %1</translation>
    </message>
    <message>
        <source>There is no Applications folder to move Selenar to.</source>
        <translation>Não há uma pasta “Applications” para onde mover o Selenar.</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>There is no application bundle to start at login.</source>
        <translation>Não há pacote de aplicativo para iniciar ao fazer login.</translation>
    </message>
    <message>
        <source>The bundle identifier cannot name an autostart entry: %1</source>
        <translation>O identificador do pacote não pode nomear uma entrada de inicialização automática: %1</translation>
    </message>
    <message>
        <source>The application&apos;s path cannot be written in an autostart entry: %1</source>
        <translation>O caminho do aplicativo não pode ser escrito em uma entrada de inicialização automática: %1</translation>
    </message>
    <message>
        <source>There is no home folder to keep the autostart entry in.</source>
        <translation>Não há pasta pessoal para guardar a entrada de início automático.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>About Selenar</source>
        <translation>Sobre o Selenar</translation>
    </message>
    <message>
        <source>Quit Selenar</source>
        <translation>Sair do Selenar</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Iniciar ao fazer login</translation>
    </message>
    <message>
        <source>Highlight Upcoming Full Moon</source>
        <translation>Destacar a próxima lua cheia</translation>
    </message>
    <message>
        <source>Highlight Upcoming New Moon</source>
        <translation>Destacar a próxima lua nova</translation>
    </message>
    <message>
        <source>Show the Moon as Seen from the Southern Hemisphere</source>
        <translation>Mostrar a Lua vista do hemisfério Sul</translation>
    </message>
    <message>
        <source>Notify Me of Full and New Moons</source>
        <translation>Avisar sobre luas cheias e novas</translation>
    </message>
    <message>
        <source>Panel Color: Automatic</source>
        <extracomment>Radio item: the icon follows the panel&apos;s colour as the desktop reports it.</extracomment>
        <translation>Cor do painel: automática</translation>
    </message>
    <message>
        <source>Panel Color: Dark</source>
        <translation>Cor do painel: escura</translation>
    </message>
    <message>
        <source>Panel Color: Light</source>
        <translation>Cor do painel: clara</translation>
    </message>
    <message>
        <source>Illumination: %1%</source>
        <extracomment>Menu line: %1 is a whole percentage, 0 to 100.</extracomment>
        <translation>Iluminação: %1%</translation>
    </message>
    <message numerus="yes">
        <source>Moon age: %1 days</source>
        <extracomment>Menu line: days since the last new moon. %1 always has one decimal (3.5), already written with the language&apos;s decimal mark; the form is chosen by the whole days before it.</extracomment>
        <translation>
            <numerusform>Idade da Lua: %1 dia</numerusform>
            <numerusform>Idade da Lua: %1 dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Next New Moon: %1</source>
        <extracomment>Menu line: %1 is a medium date and a short time.</extracomment>
        <translation>Próxima lua nova: %1</translation>
    </message>
    <message>
        <source>Next Full Moon: %1</source>
        <extracomment>Menu line: %1 is a medium date and a short time.</extracomment>
        <translation>Próxima lua cheia: %1</translation>
    </message>
    <message>
        <source>New Moon today at %1</source>
        <extracomment>Event line: %1 is a short time.</extracomment>
        <translation>Lua nova hoje, %1</translation>
    </message>
    <message>
        <source>Full Moon today at %1</source>
        <translation>Lua cheia hoje, %1</translation>
    </message>
    <message>
        <source>New Moon tomorrow at %1</source>
        <extracomment>Event line: %1 is a short time.</extracomment>
        <translation>Lua nova amanhã, %1</translation>
    </message>
    <message>
        <source>Full Moon tomorrow at %1</source>
        <translation>Lua cheia amanhã, %1</translation>
    </message>
    <message>
        <source>New Moon %1</source>
        <extracomment>Event line: %1 is a medium date and a short time.</extracomment>
        <translation>Lua nova em %1</translation>
    </message>
    <message>
        <source>Full Moon %1</source>
        <translation>Lua cheia em %1</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>New Moon today</source>
        <extracomment>Notification summary: the event is due later today.</extracomment>
        <translation>Lua nova hoje</translation>
    </message>
    <message>
        <source>Full Moon today</source>
        <translation>Lua cheia hoje</translation>
    </message>
    <message>
        <source>New Moon tomorrow</source>
        <extracomment>Notification summary: the event is due tomorrow.</extracomment>
        <translation>Lua nova amanhã</translation>
    </message>
    <message>
        <source>Full Moon tomorrow</source>
        <translation>Lua cheia amanhã</translation>
    </message>
    <message>
        <source>New Moon on %1</source>
        <extracomment>Notification summary when the event is neither today nor tomorrow: %1 is a medium date.</extracomment>
        <translation>Lua nova em %1</translation>
    </message>
    <message>
        <source>Full Moon on %1</source>
        <translation>Lua cheia em %1</translation>
    </message>
    <message>
        <source>at %1 · %2% illuminated</source>
        <extracomment>Notification body under the summary: %1 is the event&apos;s short time, %2 the Moon&apos;s illumination now as a whole percentage.</extracomment>
        <translation>%1 · %2% iluminada</translation>
    </message>
    <message>
        <source>Selenar needs AppIndicator</source>
        <extracomment>Notification summary on GNOME when no status area shows Selenar&apos;s icon. Short: GNOME&apos;s notification list shows about 26 characters of it.</extracomment>
        <translation>Selenar precisa do AppIndicator</translation>
    </message>
    <message>
        <source>Selenar is running, but GNOME Shell shows its Moon only with the AppIndicator extension. Install the package gnome-shell-extension-appindicator, log in again, then turn the extension on in the Extensions app or run: gnome-extensions enable ubuntu-appindicators@ubuntu.com</source>
        <extracomment>Notification body under that summary; GNOME&apos;s banner shows six lines of it. Keep the package name and the command exactly; name the Extensions app as GNOME does in the language.</extracomment>
        <translation>O Selenar está em execução, mas o GNOME Shell só mostra a Lua dele com a extensão AppIndicator. Instale o pacote gnome-shell-extension-appindicator, entre de novo na sessão e ative a extensão em Extensões ou execute: gnome-extensions enable ubuntu-appindicators@ubuntu.com</translation>
    </message>
</context>
<context>
    <name>PhaseName</name>
    <message>
        <source>New Moon</source>
        <extracomment>Name of the Moon&apos;s phase: shown after the phase symbol in the menu, at the start of the tooltip.</extracomment>
        <translation>Lua nova</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <extracomment>Name of the Moon&apos;s phase: shown after the phase symbol in the menu, at the start of the tooltip.</extracomment>
        <translation>Lua crescente</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <extracomment>Name of the Moon&apos;s phase. Half of the disk lit, before full.</extracomment>
        <translation>Quarto crescente</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <extracomment>Name of the Moon&apos;s phase. More than half lit, before full.</extracomment>
        <translation>Lua crescente gibosa</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <extracomment>Name of the Moon&apos;s phase.</extracomment>
        <translation>Lua cheia</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <extracomment>Name of the Moon&apos;s phase. More than half lit, after full.</extracomment>
        <translation>Lua minguante gibosa</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <extracomment>Name of the Moon&apos;s phase. Half of the disk lit, after full.</extracomment>
        <translation>Quarto minguante</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <extracomment>Name of the Moon&apos;s phase.</extracomment>
        <translation>Lua minguante</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>“%1” could not be changed</source>
        <extracomment>Alert title: %1 is the menu item&apos;s own title.</extracomment>
        <translation>Não foi possível alterar “%1”</translation>
    </message>
    <message>
        <source>Selenar could not store the new value, so the setting stays as it was.</source>
        <translation>O Selenar não conseguiu salvar o novo valor, então a configuração continua como estava.</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>%1% illuminated</source>
        <extracomment>Tooltip, after the phase name and a dash: %1 is a whole percentage.</extracomment>
        <translation>%1% iluminada</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Your package manager keeps Selenar up to date</source>
        <translation>Seu gerenciador de pacotes mantém o Selenar atualizado</translation>
    </message>
    <message>
        <source>This copy was installed from a package, so it does not update itself: new versions come with your system&apos;s software updates.</source>
        <translation>Esta cópia foi instalada a partir de um pacote, então não se atualiza sozinha: as novas versões chegam com as atualizações de software do seu sistema.</translation>
    </message>
    <message>
        <source>This copy of Selenar was built without an update source.</source>
        <translation>Esta cópia do Selenar foi compilada sem uma fonte de atualizações.</translation>
    </message>
    <message>
        <source>It does not look for newer versions; get them where you got this copy.</source>
        <translation>Ela não procura versões mais recentes; obtenha-as onde você conseguiu esta cópia.</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>Não foi possível verificar se há atualizações</translation>
    </message>
    <message>
        <source>The update address is not a secure web address (https).</source>
        <translation>O endereço de atualizações não é um endereço web seguro (https).</translation>
    </message>
    <message>
        <source>Selenar is up to date</source>
        <translation>O Selenar está atualizado</translation>
    </message>
    <message>
        <source>Version %1 is the latest.</source>
        <translation>A versão %1 é a mais recente.</translation>
    </message>
    <message>
        <source>The update information was unreadable.</source>
        <translation>As informações da atualização estavam ilegíveis.</translation>
    </message>
    <message>
        <source>Selenar %1 is available</source>
        <translation>O Selenar %1 está disponível</translation>
    </message>
    <message>
        <source>You have %1.</source>
        <translation>Você tem a versão %1.</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Instalar e reiniciar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Falha na atualização</translation>
    </message>
    <message>
        <source>The update&apos;s download address is not a secure web address (https).</source>
        <translation>O endereço de download da atualização não é um endereço web seguro (https).</translation>
    </message>
    <message>
        <source>Could not download the update.</source>
        <translation>Não foi possível baixar a atualização.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>A solicitação expirou.</translation>
    </message>
    <message>
        <source>Selenar is not running from its application bundle, so it cannot update itself.</source>
        <translation>O Selenar não está sendo executado a partir do seu pacote de aplicativo, por isso não pode se atualizar.</translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation>Não foi possível descompactar o arquivo da atualização.</translation>
    </message>
    <message>
        <source>The update archive did not contain Selenar.app.</source>
        <translation>O arquivo da atualização não continha o Selenar.app.</translation>
    </message>
    <message>
        <source>The update is for a different application.</source>
        <translation>A atualização é para outro aplicativo.</translation>
    </message>
    <message>
        <source>The update is not newer than the installed version.</source>
        <translation>A atualização não é mais recente que a versão instalada.</translation>
    </message>
    <message>
        <source>The update&apos;s code signature is invalid.</source>
        <translation>A assinatura de código da atualização é inválida.</translation>
    </message>
    <message>
        <source>The address is not a secure web address (https).</source>
        <translation>O endereço não é um endereço web seguro (https).</translation>
    </message>
    <message>
        <source>The server did not finish answering in time.</source>
        <translation>O servidor não terminou de responder a tempo.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not a secure web address (https).</source>
        <translation>O servidor redirecionou para um endereço que não é um endereço web seguro (https).</translation>
    </message>
    <message>
        <source>The server sent a compressed answer that was not asked for.</source>
        <translation>O servidor enviou uma resposta compactada que não foi solicitada.</translation>
    </message>
    <message>
        <source>The download is larger than the %1 MiB allowed.</source>
        <translation>O download é maior que os %1 MiB permitidos.</translation>
    </message>
    <message>
        <source>The update archive has more than %1 entries.</source>
        <translation>O arquivo da atualização tem mais de %1 entradas.</translation>
    </message>
    <message>
        <source>The update archive contains an absolute path or a path with &quot;..&quot;.</source>
        <translation>O arquivo da atualização contém um caminho absoluto ou um caminho com &quot;..&quot;.</translation>
    </message>
    <message>
        <source>The update archive contains items outside Selenar.app.</source>
        <translation>O arquivo da atualização contém itens fora de Selenar.app.</translation>
    </message>
    <message>
        <source>The update archive contains a device, pipe, socket or hard link.</source>
        <translation>O arquivo da atualização contém um dispositivo, pipe, socket ou link físico.</translation>
    </message>
    <message>
        <source>The update archive contains a file with the setuid or setgid bit.</source>
        <translation>O arquivo da atualização contém um arquivo com o bit setuid ou setgid.</translation>
    </message>
    <message>
        <source>The update archive unpacks to more than %1.</source>
        <translation>O arquivo da atualização ocupa mais de %1 ao ser descompactado.</translation>
    </message>
    <message>
        <source>The update archive is not a readable zip archive.</source>
        <translation>O arquivo da atualização não é um arquivo ZIP legível.</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1: %2. Download the update from %3/selenar once that is solved.

(%4)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason (no space left, read-only file system), %3 a web host.</extracomment>
        <translation>O Selenar não conseguiu se atualizar em %1: %2. Baixe a atualização em %3/selenar quando isso for resolvido.

(%4)</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1, which this account cannot write to. Move Selenar to the Applications folder in your home folder — that needs no administrator password — or download the update from %2/selenar.

(%3)</source>
        <translation>O Selenar não conseguiu se atualizar em %1, pois esta conta não tem permissão de gravação nessa pasta. Mova o Selenar para a pasta “Applications” da sua pasta pessoal — isso não exige senha de administrador — ou baixe a atualização em %2/selenar.

(%3)</translation>
    </message>
    <message>
        <source>The update was not signed by %1.</source>
        <translation>A atualização não foi assinada por %1.</translation>
    </message>
    <message>
        <source>The download helper ended without an answer.</source>
        <translation>O programa auxiliar de download terminou sem resposta.</translation>
    </message>
    <message>
        <source>The download ended before it was complete.</source>
        <translation>O download terminou antes de ser concluído.</translation>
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
        <translation>O Selenar não conseguiu se atualizar em %1: %2. Baixe a atualização novamente quando isso for resolvido.

(%3)</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1, which this account cannot write to. Move Selenar to the Applications folder in your home folder — that needs no administrator password — and check for updates again.

(%2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>O Selenar não conseguiu se atualizar em %1, pois esta conta não tem permissão de gravação nessa pasta. Mova o Selenar para a pasta “Applications” da sua pasta pessoal — isso não exige senha de administrador — e procure atualizações novamente.

(%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 It did not finish within %n seconds.</source>
        <extracomment>%1 is the sentence that says what failed (&quot;The update archive could not be unpacked.&quot;), %n the limit.</extracomment>
        <translation>
            <numerusform>%1 Não terminou em %n segundo.</numerusform>
            <numerusform>%1 Não terminou em %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>An update is already being installed</source>
        <translation>Uma atualização já está sendo instalada</translation>
    </message>
    <message>
        <source>Selenar relaunches as the new version once it is done.</source>
        <translation>O Selenar será reiniciado na nova versão assim que terminar.</translation>
    </message>
    <message>
        <source>The folder %1 is not private to this account.</source>
        <translation>A pasta %1 não é privada desta conta.</translation>
    </message>
    <message>
        <source>There is no home folder for the temporary folder.</source>
        <translation>Não há pasta pessoal para a pasta temporária.</translation>
    </message>
    <message>
        <source>The download helper&apos;s answer was too long.</source>
        <translation>A resposta do programa auxiliar de download era longa demais.</translation>
    </message>
</context>
</TS>
