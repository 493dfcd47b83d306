<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>About</name>
    <message>
        <source>The moon in your menu bar.</source>
        <translation>メニューバーに月を。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>Window title: %1 is the application&apos;s name.</extracomment>
        <translation>%1について</translation>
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
        <translation>使い方：</translation>
    </message>
    <message>
        <source>Without arguments Selenar shows the Moon in the status area.</source>
        <translation>引数なしで起動すると、Selenarはステータス領域に月を表示します。</translation>
    </message>
    <message>
        <source>write the menu&apos;s information lines, one per line</source>
        <translation>メニューの情報行を1行ずつ出力</translation>
    </message>
    <message>
        <source>write one line of JSON for status bars (text, tooltip, class, alt, percentage)</source>
        <translation>ステータスバー用にJSONを1行出力（text、tooltip、class、alt、percentage）</translation>
    </message>
    <message>
        <source>draw the status icon into a PNG file (&quot;-&quot;: standard output)</source>
        <translation>ステータスアイコンをPNGファイルに描画（「-」：標準出力）</translation>
    </message>
    <message>
        <source>the icon&apos;s width and height in pixels, 1 to 4096 (default 36)</source>
        <translation>アイコンの幅と高さ（ピクセル、1～4096、既定値36）</translation>
    </message>
    <message>
        <source>draw for a dark background</source>
        <translation>暗い背景用に描画</translation>
    </message>
    <message>
        <source>draw for a light background (the default)</source>
        <translation>明るい背景用に描画（既定）</translation>
    </message>
    <message>
        <source>draw the ring that marks a new or full moon due within 24 hours</source>
        <translation>24時間以内の新月・満月を示すリングを描画</translation>
    </message>
    <message>
        <source>draw the Moon as seen from the southern hemisphere</source>
        <translation>南半球から見た月を描画</translation>
    </message>
    <message>
        <source>use TIME instead of the clock: ISO 8601 with a zone offset or Z</source>
        <translation>時計の代わりにTIMEを使用：タイムゾーンオフセットまたはZ付きのISO 8601</translation>
    </message>
    <message>
        <source>(2023-11-14T22:13:20Z, 2023-11-14T23:13+01:00) or Unix seconds</source>
        <translation>（2023-11-14T22:13:20Z、2023-11-14T23:13+01:00）またはUnix秒</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>このテキストを表示</translation>
    </message>
    <message>
        <source>show the version and build</source>
        <translation>バージョンとビルドを表示</translation>
    </message>
    <message>
        <source>%1 needs --icon FILE.png</source>
        <translation>%1には--icon FILE.pngが必要です</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>標準出力に書き込めませんでした</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1には値を指定できません</translation>
    </message>
    <message>
        <source>%1 cannot be combined with %2</source>
        <translation>%1と%2は同時に指定できません</translation>
    </message>
    <message>
        <source>--icon needs a FILE.png</source>
        <translation>--iconにはFILE.pngが必要です</translation>
    </message>
    <message>
        <source>--at is given twice</source>
        <translation>--atが2回指定されています</translation>
    </message>
    <message>
        <source>--at needs a TIME</source>
        <translation>--atにはTIMEが必要です</translation>
    </message>
    <message>
        <source>--size is given twice</source>
        <translation>--sizeが2回指定されています</translation>
    </message>
    <message>
        <source>--size needs PX</source>
        <translation>--sizeにはPXが必要です</translation>
    </message>
    <message>
        <source>--size %1 is not a whole number of pixels from 1 to 4096</source>
        <translation>--size %1 は1～4096の整数のピクセル数ではありません</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>予期しない引数 %1</translation>
    </message>
    <message>
        <source>--at needs --print, --json or --icon</source>
        <translation>--atには--print、--json、--iconのいずれかが必要です</translation>
    </message>
    <message>
        <source>nothing to do: give --print, --json, --icon or --help</source>
        <translation>何もすることがありません：--print、--json、--icon、--helpのいずれかを指定してください</translation>
    </message>
    <message>
        <source>--at %1 is neither an ISO 8601 time with a zone offset or Z nor Unix seconds</source>
        <translation>--at %1 はタイムゾーンオフセットまたはZ付きのISO 8601時刻でも、Unix秒でもありません</translation>
    </message>
    <message>
        <source>--at %1 lies outside the years 1 to 9999</source>
        <translation>--at %1 は1年から9999年の範囲外です</translation>
    </message>
</context>
<context>
    <name>Icon</name>
    <message>
        <source>The icon size must be a positive number of pixels, not %1.</source>
        <translation>アイコンのサイズは正のピクセル数で指定してください（%1は無効です）。</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %1 pixel icon.</source>
        <translation>%1 × %1ピクセルのアイコンに必要なメモリが足りません。</translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>Move Selenar to the Applications folder</source>
        <translation>Selenarを「Applications」フォルダに移動</translation>
    </message>
    <message>
        <source>Selenar is running from a temporary location, which stops Launch at Login and automatic updates from working. Selenar will move itself to the Applications folder and relaunch.</source>
        <translation>Selenarは一時的な場所から実行されているため、「ログイン時に起動」と自動アップデートが機能しません。Selenarは「Applications」フォルダに移動して再起動します。</translation>
    </message>
    <message>
        <source>Move and Relaunch</source>
        <translation>移動して再起動</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Could not move Selenar</source>
        <translation>Selenarを移動できませんでした</translation>
    </message>
    <message>
        <source>Drag Selenar.app into the Applications folder in your file manager, then open it again.</source>
        <translation>ファイルマネージャーでSelenar.appを「Applications」フォルダにドラッグしてから、もう一度開いてください。</translation>
    </message>
    <message>
        <source>Move Selenar to your Applications folder?</source>
        <translation>Selenarをホームフォルダの「Applications」フォルダに移動しますか？</translation>
    </message>
    <message>
        <source>Selenar is running from %1. It will move itself to your Applications folder and reopen. That needs no administrator password, and the copy you downloaded goes to the Trash.</source>
        <translation>Selenarは%1から実行されています。ホームフォルダの「Applications」フォルダに移動して開き直します。管理者パスワードは不要で、ダウンロードしたコピーはゴミ箱に移動されます。</translation>
    </message>
    <message>
        <source>Move and Reopen</source>
        <translation>移動して開き直す</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Drag Selenar.app into your Applications folder in your file manager, then open it again.</source>
        <translation>ファイルマネージャーでSelenar.appをホームフォルダの「Applications」フォルダにドラッグしてから、もう一度開いてください。</translation>
    </message>
    <message>
        <source>Selenar is already running from %1</source>
        <translation>Selenarはすでに%1から実行されています</translation>
    </message>
    <message>
        <source>There is no Applications folder to move Selenar to.</source>
        <translation>Selenarの移動先となる「Applications」フォルダがありません。</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>There is no application bundle to start at login.</source>
        <translation>ログイン時に起動するアプリケーションバンドルがありません。</translation>
    </message>
    <message>
        <source>The bundle identifier cannot name an autostart entry: %1</source>
        <translation>バンドル識別子を自動起動エントリの名前にできません：%1</translation>
    </message>
    <message>
        <source>The application&apos;s path cannot be written in an autostart entry: %1</source>
        <translation>アプリケーションのパスを自動起動エントリに書き込めません：%1</translation>
    </message>
    <message>
        <source>There is no home folder to keep the autostart entry in.</source>
        <translation>自動起動エントリを保存するホームフォルダがありません。</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>About Selenar</source>
        <translation>Selenarについて</translation>
    </message>
    <message>
        <source>Quit Selenar</source>
        <translation>Selenarを終了</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Highlight Upcoming Full Moon</source>
        <translation>次の満月を強調表示</translation>
    </message>
    <message>
        <source>Highlight Upcoming New Moon</source>
        <translation>次の新月を強調表示</translation>
    </message>
    <message>
        <source>Show the Moon as Seen from the Southern Hemisphere</source>
        <translation>南半球から見た月を表示</translation>
    </message>
    <message>
        <source>Notify Me of Full and New Moons</source>
        <translation>満月と新月を通知</translation>
    </message>
    <message>
        <source>Panel Color: Automatic</source>
        <extracomment>Radio item: the icon follows the panel&apos;s colour as the desktop reports it.</extracomment>
        <translation>パネルの色：自動</translation>
    </message>
    <message>
        <source>Panel Color: Dark</source>
        <translation>パネルの色：ダーク</translation>
    </message>
    <message>
        <source>Panel Color: Light</source>
        <translation>パネルの色：ライト</translation>
    </message>
    <message>
        <source>Illumination: %1%</source>
        <extracomment>Menu line: %1 is a whole percentage, 0 to 100.</extracomment>
        <translation>輝面比：%1%</translation>
    </message>
    <message numerus="yes">
        <source>Moon age: %1 days</source>
        <extracomment>Menu line: days since the last new moon. %1 always has one decimal (3.5), already written with the language&apos;s decimal mark; the form is chosen by the whole days before it.</extracomment>
        <translation>
            <numerusform>月齢：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Next New Moon: %1</source>
        <extracomment>Menu line: %1 is a medium date and a short time.</extracomment>
        <translation>次の新月：%1</translation>
    </message>
    <message>
        <source>Next Full Moon: %1</source>
        <extracomment>Menu line: %1 is a medium date and a short time.</extracomment>
        <translation>次の満月：%1</translation>
    </message>
    <message>
        <source>New Moon today at %1</source>
        <extracomment>Event line: %1 is a short time.</extracomment>
        <translation>今日%1に新月</translation>
    </message>
    <message>
        <source>Full Moon today at %1</source>
        <translation>今日%1に満月</translation>
    </message>
    <message>
        <source>New Moon tomorrow at %1</source>
        <extracomment>Event line: %1 is a short time.</extracomment>
        <translation>明日%1に新月</translation>
    </message>
    <message>
        <source>Full Moon tomorrow at %1</source>
        <translation>明日%1に満月</translation>
    </message>
    <message>
        <source>New Moon %1</source>
        <extracomment>Event line: %1 is a medium date and a short time.</extracomment>
        <translation>%1に新月</translation>
    </message>
    <message>
        <source>Full Moon %1</source>
        <translation>%1に満月</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>New Moon today</source>
        <extracomment>Notification summary: the event is due later today.</extracomment>
        <translation>今日は新月</translation>
    </message>
    <message>
        <source>Full Moon today</source>
        <translation>今日は満月</translation>
    </message>
    <message>
        <source>New Moon tomorrow</source>
        <extracomment>Notification summary: the event is due tomorrow.</extracomment>
        <translation>明日は新月</translation>
    </message>
    <message>
        <source>Full Moon tomorrow</source>
        <translation>明日は満月</translation>
    </message>
    <message>
        <source>New Moon on %1</source>
        <extracomment>Notification summary when the event is neither today nor tomorrow: %1 is a medium date.</extracomment>
        <translation>%1に新月</translation>
    </message>
    <message>
        <source>Full Moon on %1</source>
        <translation>%1に満月</translation>
    </message>
    <message>
        <source>at %1 · %2% illuminated</source>
        <extracomment>Notification body under the summary: %1 is the event&apos;s short time, %2 the Moon&apos;s illumination now as a whole percentage.</extracomment>
        <translation>%1 · 輝面比%2%</translation>
    </message>
    <message>
        <source>Selenar needs AppIndicator</source>
        <extracomment>Notification summary on GNOME when no status area shows Selenar&apos;s icon. Short: GNOME&apos;s notification list shows about 26 characters of it.</extracomment>
        <translation>SelenarにはAppIndicatorが必要</translation>
    </message>
    <message>
        <source>Selenar is running, but GNOME Shell shows its Moon only with the AppIndicator extension. Install the package gnome-shell-extension-appindicator, log in again, then turn the extension on in the Extensions app or run: gnome-extensions enable ubuntu-appindicators@ubuntu.com</source>
        <extracomment>Notification body under that summary; GNOME&apos;s banner shows six lines of it. Keep the package name and the command exactly; name the Extensions app as GNOME does in the language.</extracomment>
        <translation>Selenarは動作していますが、GNOME ShellはAppIndicator拡張機能があるときだけ月を表示します。パッケージgnome-shell-extension-appindicatorをインストールしてログインし直し、「拡張機能」アプリでオンにするか、次を実行してください: gnome-extensions enable ubuntu-appindicators@ubuntu.com</translation>
    </message>
</context>
<context>
    <name>PhaseName</name>
    <message>
        <source>New Moon</source>
        <extracomment>Name of the Moon&apos;s phase: shown after the phase symbol in the menu, at the start of the tooltip.</extracomment>
        <translation>新月</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <extracomment>Name of the Moon&apos;s phase: shown after the phase symbol in the menu, at the start of the tooltip.</extracomment>
        <translation>三日月</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <extracomment>Name of the Moon&apos;s phase. Half of the disk lit, before full.</extracomment>
        <translation>上弦の月</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <extracomment>Name of the Moon&apos;s phase. More than half lit, before full.</extracomment>
        <translation>十三夜月</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <extracomment>Name of the Moon&apos;s phase.</extracomment>
        <translation>満月</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <extracomment>Name of the Moon&apos;s phase. More than half lit, after full.</extracomment>
        <translation>寝待月</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <extracomment>Name of the Moon&apos;s phase. Half of the disk lit, after full.</extracomment>
        <translation>下弦の月</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <extracomment>Name of the Moon&apos;s phase.</extracomment>
        <translation>有明月</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>“%1” could not be changed</source>
        <extracomment>Alert title: %1 is the menu item&apos;s own title.</extracomment>
        <translation>「%1」を変更できませんでした</translation>
    </message>
    <message>
        <source>Selenar could not store the new value, so the setting stays as it was.</source>
        <translation>Selenarは新しい値を保存できなかったため、設定は変更されていません。</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>%1% illuminated</source>
        <extracomment>Tooltip, after the phase name and a dash: %1 is a whole percentage.</extracomment>
        <translation>輝面比%1%</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Your package manager keeps Selenar up to date</source>
        <translation>Selenarはパッケージマネージャーによって最新の状態に保たれます</translation>
    </message>
    <message>
        <source>This copy was installed from a package, so it does not update itself: new versions come with your system&apos;s software updates.</source>
        <translation>このコピーはパッケージからインストールされたため、自動では更新されません。新しいバージョンはシステムのソフトウェア更新で提供されます。</translation>
    </message>
    <message>
        <source>This copy of Selenar was built without an update source.</source>
        <translation>このSelenarはアップデート元なしでビルドされています。</translation>
    </message>
    <message>
        <source>It does not look for newer versions; get them where you got this copy.</source>
        <translation>新しいバージョンは確認しません。このコピーを入手した場所から入手してください。</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>アップデートを確認できませんでした</translation>
    </message>
    <message>
        <source>The update address is not a secure web address (https).</source>
        <translation>アップデートのアドレスは安全なWebアドレス（https）ではありません。</translation>
    </message>
    <message>
        <source>Selenar is up to date</source>
        <translation>Selenarは最新です</translation>
    </message>
    <message>
        <source>Version %1 is the latest.</source>
        <translation>バージョン %1 が最新です。</translation>
    </message>
    <message>
        <source>The update information was unreadable.</source>
        <translation>アップデート情報を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Selenar %1 is available</source>
        <translation>Selenar %1 が利用可能です</translation>
    </message>
    <message>
        <source>You have %1.</source>
        <translation>現在のバージョンは %1 です。</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>インストールして再起動</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>アップデートに失敗しました</translation>
    </message>
    <message>
        <source>The update&apos;s download address is not a secure web address (https).</source>
        <translation>アップデートのダウンロードアドレスは安全なWebアドレス（https）ではありません。</translation>
    </message>
    <message>
        <source>Could not download the update.</source>
        <translation>アップデートをダウンロードできませんでした。</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>要求がタイムアウトしました。</translation>
    </message>
    <message>
        <source>Selenar is not running from its application bundle, so it cannot update itself.</source>
        <translation>Selenarがアプリケーションバンドルから実行されていないため、自身をアップデートできません。</translation>
    </message>
    <message>
        <source>The update archive could not be unpacked.</source>
        <translation>アップデートのアーカイブを展開できませんでした。</translation>
    </message>
    <message>
        <source>The update archive did not contain Selenar.app.</source>
        <translation>アップデートのアーカイブにSelenar.appが含まれていませんでした。</translation>
    </message>
    <message>
        <source>The update is for a different application.</source>
        <translation>このアップデートは別のアプリケーション用です。</translation>
    </message>
    <message>
        <source>The update is not newer than the installed version.</source>
        <translation>このアップデートはインストール済みのバージョンより新しくありません。</translation>
    </message>
    <message>
        <source>The update&apos;s code signature is invalid.</source>
        <translation>アップデートのコード署名が無効です。</translation>
    </message>
    <message>
        <source>The address is not a secure web address (https).</source>
        <translation>このアドレスは安全なWebアドレス（https）ではありません。</translation>
    </message>
    <message>
        <source>The server did not finish answering in time.</source>
        <translation>サーバーの応答が時間内に完了しませんでした。</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not a secure web address (https).</source>
        <translation>サーバーが安全なWebアドレス（https）ではないアドレスにリダイレクトしました。</translation>
    </message>
    <message>
        <source>The server sent a compressed answer that was not asked for.</source>
        <translation>サーバーが要求していない圧縮された応答を送信しました。</translation>
    </message>
    <message>
        <source>The download is larger than the %1 MiB allowed.</source>
        <translation>ダウンロードが許容サイズの%1 MiBを超えています。</translation>
    </message>
    <message>
        <source>The update archive has more than %1 entries.</source>
        <translation>アップデートのアーカイブの項目が%1個を超えています。</translation>
    </message>
    <message>
        <source>The update archive contains an absolute path or a path with &quot;..&quot;.</source>
        <translation>アップデートのアーカイブに絶対パスまたは「..」を含むパスがあります。</translation>
    </message>
    <message>
        <source>The update archive contains items outside Selenar.app.</source>
        <translation>アップデートのアーカイブにSelenar.app以外の項目が含まれています。</translation>
    </message>
    <message>
        <source>The update archive contains a device, pipe, socket or hard link.</source>
        <translation>アップデートのアーカイブにデバイス、パイプ、ソケットまたはハードリンクが含まれています。</translation>
    </message>
    <message>
        <source>The update archive contains a file with the setuid or setgid bit.</source>
        <translation>アップデートのアーカイブにsetuidまたはsetgidビットが付いたファイルがあります。</translation>
    </message>
    <message>
        <source>The update archive unpacks to more than %1.</source>
        <translation>アップデートのアーカイブは展開すると%1を超えます。</translation>
    </message>
    <message>
        <source>The update archive is not a readable zip archive.</source>
        <translation>アップデートのアーカイブは読み取り可能なZIPアーカイブではありません。</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1: %2. Download the update from %3/selenar once that is solved.

(%4)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason (no space left, read-only file system), %3 a web host.</extracomment>
        <translation>Selenarは%1で自身を更新できませんでした：%2。問題が解決したら、%3/selenarからアップデートをダウンロードしてください。

(%4)</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1, which this account cannot write to. Move Selenar to the Applications folder in your home folder — that needs no administrator password — or download the update from %2/selenar.

(%3)</source>
        <translation>このアカウントでは%1に書き込めないため、Selenarを更新できませんでした。Selenarをホームフォルダ内の「Applications」フォルダに移動するか（管理者パスワードは不要です）、%2/selenarからアップデートをダウンロードしてください。

(%3)</translation>
    </message>
    <message>
        <source>The update was not signed by %1.</source>
        <translation>このアップデートは%1によって署名されていません。</translation>
    </message>
    <message>
        <source>The download helper ended without an answer.</source>
        <translation>ダウンロード用の補助プログラムが応答せずに終了しました。</translation>
    </message>
    <message>
        <source>The download ended before it was complete.</source>
        <translation>ダウンロードが完了する前に終了しました。</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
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
        <translation>Selenarは%1で自身を更新できませんでした：%2。問題が解決したら、アップデートをもう一度ダウンロードしてください。

(%3)</translation>
    </message>
    <message>
        <source>Selenar could not update itself in %1, which this account cannot write to. Move Selenar to the Applications folder in your home folder — that needs no administrator password — and check for updates again.

(%2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>このアカウントでは%1に書き込めないため、Selenarを更新できませんでした。Selenarをホームフォルダ内の「Applications」フォルダに移動してから（管理者パスワードは不要です）、もう一度アップデートを確認してください。

(%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 It did not finish within %n seconds.</source>
        <extracomment>%1 is the sentence that says what failed (&quot;The update archive could not be unpacked.&quot;), %n the limit.</extracomment>
        <translation>
            <numerusform>%1 %n秒以内に終了しませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>An update is already being installed</source>
        <translation>アップデートはすでにインストール中です</translation>
    </message>
    <message>
        <source>Selenar relaunches as the new version once it is done.</source>
        <translation>完了すると、Selenarは新しいバージョンとして再起動します。</translation>
    </message>
    <message>
        <source>The folder %1 is not private to this account.</source>
        <translation>フォルダ%1はこのアカウント専用ではありません。</translation>
    </message>
    <message>
        <source>There is no home folder for the temporary folder.</source>
        <translation>一時フォルダを置くホームフォルダがありません。</translation>
    </message>
    <message>
        <source>The download helper&apos;s answer was too long.</source>
        <translation>ダウンロード用の補助プログラムの応答が長すぎました。</translation>
    </message>
</context>
</TS>
