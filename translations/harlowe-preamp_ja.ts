<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CliWords</name>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 は値を取りません</translation>
    </message>
    <message>
        <source>%1 is locked by a program that has ended: remove %2 (as root) and try again</source>
        <translation>%1 は終了したプログラムにロックされています: %2 を (root で) 削除してやり直してください</translation>
    </message>
    <message>
        <source>%1 is in use by another program: process %2</source>
        <translation>%1 は別のプログラムが使用中です: プロセス %2</translation>
    </message>
    <message>
        <source>%1 is in use by another program: process %2 (%3)</source>
        <translation>%1 は別のプログラムが使用中です: プロセス %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>the factory profile was not read back whole: %1 unread, %n reply out of range skipped</source>
        <translation>
            <numerusform>工場プロファイルを完全には読み戻せませんでした: %1 が未読、範囲外の応答 %n 件をスキップ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the factory profile was not read back whole: %1 unread, %n replies out of range skipped</source>
        <translation>
            <numerusform>工場プロファイルを完全には読み戻せませんでした: %1 が未読、範囲外の応答 %n 件をスキップ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the user profile was not read back whole: %1 unread, %n reply out of range skipped</source>
        <translation>
            <numerusform>ユーザープロファイルを完全には読み戻せませんでした: %1 が未読、範囲外の応答 %n 件をスキップ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the user profile was not read back whole: %1 unread, %n replies out of range skipped</source>
        <translation>
            <numerusform>ユーザープロファイルを完全には読み戻せませんでした: %1 が未読、範囲外の応答 %n 件をスキップ</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Minimum</source>
        <extracomment>the bottom of a knob&apos;s range, as in &quot;Bass Minimum&quot;</extracomment>
        <translation>%1 最小</translation>
    </message>
    <message>
        <source>%1 Maximum</source>
        <extracomment>the top of a knob&apos;s range, as in &quot;Bass Maximum&quot;</extracomment>
        <translation>%1 最大</translation>
    </message>
    <message>
        <source>Volume Virtual Centre</source>
        <translation>ボリューム 仮想センター</translation>
    </message>
    <message>
        <source>%1 frequency</source>
        <translation>%1 周波数</translation>
    </message>
    <message>
        <source>%1 Q</source>
        <translation>%1 Q</translation>
    </message>
    <message>
        <source>%1 filter %2 %3</source>
        <extracomment>%1 the group (&quot;Bass&quot;), %2 the filter&apos;s number, %3 its part (&quot;frequency&quot;)</extracomment>
        <translation>%1 フィルター %2 %3</translation>
    </message>
    <message>
        <source>Battery %1</source>
        <translation>バッテリー %1</translation>
    </message>
    <message>
        <source>Battery %1 %2</source>
        <translation>バッテリー %1 %2</translation>
    </message>
    <message>
        <source>Tuner %1</source>
        <translation>チューナー %1</translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation>ラベル %1</translation>
    </message>
    <message>
        <source>Codec %1</source>
        <translation>コーデック %1</translation>
    </message>
    <message>
        <source>Codec %1 %2</source>
        <translation>コーデック %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n field</source>
        <translation>
            <numerusform>%n 項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields</source>
        <translation>
            <numerusform>%n 項目</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 ほか %2 件</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>
Options: --port PATH (repeatable), --no-scan, --demo[=2|3], --timeout S,
--verbose; see harlowe-preamp --help.
</source>
        <translation>
オプション: --port PATH (複数可), --no-scan, --demo[=2|3], --timeout S,
--verbose。harlowe-preamp --help を参照。
</translation>
    </message>
    <message>
        <source>usage: harlowe-preamp ports [options]

Lists the serial ports that a scan tries, in scan order: first the devices
named with --port, then the USB serial ports. Tries them in turn, as the
window does, until a preamp answers. One line a port, fields separated by a
tab: the device, then &quot;preamp&quot; and the model text for the port a preamp
answers on, &quot;unknown-model&quot; and the text for a device that answers with a
model the program does not know, &quot;no-answer&quot; for a port tried without
success, and &quot;not-tried&quot; for ports after the preamp.
</source>
        <translation>使い方: harlowe-preamp ports [オプション]

検索で試すシリアルポートを検索順に一覧します。まず --port で指定した
デバイス、次に USB シリアルポート。ウィンドウと同じく、プリアンプが応答
するまで順に試します。1 行に 1 ポート、項目はタブ区切り: デバイス、続いて
プリアンプが応答したポートには &quot;preamp&quot; とモデル文字列、プログラムが
知らないモデルで応答したデバイスには &quot;unknown-model&quot; とその文字列、
試して応答がなかったポートには &quot;no-answer&quot;、プリアンプより後のポート
には &quot;not-tried&quot;。
</translation>
    </message>
    <message>
        <source>usage: harlowe-preamp info [options]

Finds the preamp and shows its port, model text, option bits (the codec it
carries and whether it has the extended group) and the profile it runs
(0 factory, 1 user). Reads no profile back and leaves the preamp on the
profile it runs.
</source>
        <translation>使い方: harlowe-preamp info [オプション]

プリアンプを見つけ、ポート、モデル文字列、オプションビット (搭載コーデック
と拡張グループの有無)、使用中のプロファイル (0 工場、1 ユーザー) を表示
します。プロファイルは読み戻さず、プリアンプは使用中のプロファイルの
ままです。
</translation>
    </message>
    <message>
        <source>usage: harlowe-preamp dump [--profile P] [--format F] [options]

Reads both profiles back, as the window does on connecting, and prints one or
both on standard output.
  --profile P   user (the default), factory, or both
  --format F    text (the default): the &quot;set&quot; command lines of every setting
                the read-back fills in, the same lines the preamp sends; with
                both profiles each follows a &quot;# factory profile&quot; or
                &quot;# user profile&quot; line.
                json: an object with named fields, as export writes it; with
                both profiles an object holding &quot;factory&quot; and &quot;user&quot;.
When a reply of the preamp could not be used (a value out of range) or a
setting stayed unread, what was read is printed all the same, the settings
missing are named on standard error, and the exit status is 5.
</source>
        <translation>使い方: harlowe-preamp dump [--profile P] [--format F] [オプション]

ウィンドウが接続時に行うように両方のプロファイルを読み戻し、片方または
両方を標準出力に出力します。
  --profile P   user (既定)、factory、または both
  --format F    text (既定): 読み戻しで埋まる各設定の &quot;set&quot; コマンド行。
                プリアンプが送るのと同じ行です。両方のプロファイルでは
                それぞれの前に &quot;# factory profile&quot; または
                &quot;# user profile&quot; の行が付きます。
                json: export と同じ、名前付き項目のオブジェクト。両方の
                プロファイルでは &quot;factory&quot; と &quot;user&quot; を持つオブジェクト。
プリアンプの応答が使えなかった (範囲外の値) か、読めなかった設定が
あった場合も、読めた内容は出力し、足りない設定を標準エラーに示し、
終了ステータスは 5 になります。
</translation>
    </message>
    <message>
        <source>usage: harlowe-preamp backup FILE.pmprf [--factory] [options]

Reads the profiles back and saves the user profile to FILE, signed as a user
profile, exactly as the window&apos;s &quot;Save Profile&quot;. With --factory, saves the
factory profile signed as a factory profile, as &quot;Save Factory Profile&quot; does,
which needs factory mode (the file wyrm.flg in
~/.config/harlowe-preamp-manager). When a reply of the preamp could not be
used or a setting stayed unread, nothing is written: the settings missing are
named and the exit status is 5.
</source>
        <translation>使い方: harlowe-preamp backup FILE.pmprf [--factory] [オプション]

プロファイルを読み戻し、ウィンドウの「プロファイルを保存」と同じく、
ユーザープロファイルとして署名して FILE に保存します。--factory では
「工場プロファイルを保存」と同じく工場プロファイルとして署名して保存
します。これには工場モード (~/.config/harlowe-preamp-manager の
wyrm.flg ファイル) が必要です。プリアンプの応答が使えなかったか、読め
なかった設定があった場合は何も書き込まず、足りない設定を示し、終了
ステータスは 5 になります。
</translation>
    </message>
    <message>
        <source>usage: harlowe-preamp restore FILE.pmprf [--factory] [--no-snapshot]
                               [options]

Loads FILE into the preamp as the window&apos;s &quot;Load Profile&quot; does: the profile&apos;s
settings go to the preamp&apos;s user profile, followed by &quot;saveall&quot;. With
--factory, as &quot;Load Factory Profile&quot;: the file must be signed as a factory
profile, and its settings go to the factory profile, after which the preamp
goes back to the user profile. A file that would be refused (not a regular
file, cut short, a value that is not a number, a signature that does not
match) is refused before anything is sent (exit status 3). Afterwards the
profile is read back: settings that the preamp does not hold as the file says
are named, and the exit status is 5.
Before anything is sent, what the preamp held in that profile is kept in the
library&apos;s history (see harlowe-preamp history --help), and the command says
where; when it cannot be kept (a read-only or full disk, a read-back that was
not whole), nothing is sent and the exit status is 3. --no-snapshot keeps
nothing.
</source>
        <translation>使い方: harlowe-preamp restore FILE.pmprf [--factory] [--no-snapshot]
                               [オプション]

ウィンドウの「プロファイルを読み込む」と同じく FILE をプリアンプに読み
込みます。プロファイルの設定はプリアンプのユーザープロファイルへ送られ、
続いて &quot;saveall&quot; が送られます。--factory では「工場プロファイルを読み
込む」と同じく、ファイルは工場プロファイルとして署名されている必要があり、
設定は工場プロファイルへ送られ、その後プリアンプはユーザープロファイルに
戻ります。拒否されるファイル (通常のファイルでない、途中で切れている、
数値でない値がある、署名が一致しない) は何かを送る前に拒否します (終了
ステータス 3)。その後プロファイルを読み戻し、ファイルの通りに保持されて
いない設定を示し、終了ステータスは 5 になります。
何かを送る前に、そのプロファイルにあった内容をライブラリの履歴に残し
(harlowe-preamp history --help を参照)、その場所を表示します。残せない
場合 (読み取り専用やいっぱいのディスク、不完全な読み戻し) は何も送らず、
終了ステータスは 3 です。--no-snapshot では何も残しません。
</translation>
    </message>
    <message>
        <source>usage: harlowe-preamp export FILE.pmprf

Prints the profile file FILE as JSON on standard output: every field by name,
filter types with their names, the signature with its state (unsigned, user or
factory), and the bytes the file carries without using them. import turns the
JSON back into the same 1053 bytes. A file that is no profile (shorter than
1053 bytes, or a signature that matches nothing) is refused (exit status 3).
No preamp is needed.
</source>
        <translation>使い方: harlowe-preamp export FILE.pmprf

プロファイルファイル FILE を JSON で標準出力に出力します: すべての項目を
名前付きで、フィルタータイプはその名前付きで、署名はその状態 (unsigned,
user, factory) 付きで、ファイルが使わずに持っているバイトも含めます。
import でこの JSON を同じ 1053 バイトに戻せます。プロファイルでない
ファイル (1053 バイトより短い、どれにも一致しない署名) は拒否します
(終了ステータス 3)。プリアンプは不要です。
</translation>
    </message>
    <message>
        <source>usage: harlowe-preamp import FILE.json OUT.pmprf

Writes the profile file OUT from a JSON profile as export writes it. Every
field must be present, once; a field that is missing, repeated, unknown or of
the wrong kind is named and nothing is written (exit status 3). A filter may
give &quot;typeName&quot; in place of &quot;type&quot;. Leaving out &quot;signature.bytes&quot; signs the
profile as &quot;signature.state&quot; says: &quot;user&quot;, &quot;factory&quot; or &quot;unsigned&quot;. Reals that
a JSON number cannot carry are the texts &quot;-0&quot;, &quot;inf&quot;, &quot;-inf&quot; and &quot;nan&quot;. OUT
must not be FILE itself. No preamp is needed.
</source>
        <translation>使い方: harlowe-preamp import FILE.json OUT.pmprf

export が書く形式の JSON プロファイルから、プロファイルファイル OUT を
書き出します。すべての項目が一度ずつ必要です。欠けている、重複している、
不明な、種類の違う項目は示され、何も書き込みません (終了ステータス 3)。
フィルターは &quot;type&quot; の代わりに &quot;typeName&quot; を指定できます。
&quot;signature.bytes&quot; を省くと、&quot;signature.state&quot; の通り (&quot;user&quot;,
&quot;factory&quot;, &quot;unsigned&quot;) に署名します。JSON の数値で表せない実数は文字列
&quot;-0&quot;, &quot;inf&quot;, &quot;-inf&quot;, &quot;nan&quot; で書きます。OUT は FILE 自身であっては
なりません。プリアンプは不要です。
</translation>
    </message>
    <message>
        <source>usage: harlowe-preamp diff A B [options]

Lists the fields in which two profiles differ, one line each with the field,
its value in A and its value in B, separated by tabs; nothing when they
agree. A and B are profile files, names of profiles in the library (a name
that is also a file is refused: write ./NAME for the file or library:NAME
for the profile), or &quot;user&quot; or &quot;factory&quot; for the profiles of the connected
preamp (./user is a file of that name, library:user a library profile). When
the preamp takes part, only the fields that its read-back fills in are
compared. As diff and cmp do, the exit status is 0 when the profiles agree and
1 when they differ.
</source>
        <translation>使い方: harlowe-preamp diff A B [オプション]

二つのプロファイルの異なる項目を、1 行に項目名、A での値、B での値を
タブ区切りで一覧します。一致すれば何も出力しません。A と B はプロファ
イルファイル、ライブラリのプロファイル名 (ファイルでもある名前は拒否:
ファイルなら ./NAME、プロファイルなら library:NAME と書く)、または接続
中のプリアンプのプロファイルを指す &quot;user&quot; か &quot;factory&quot; (./user はその
名前のファイル、library:user はライブラリのプロファイル)。プリアンプが
関わる場合は、読み戻しで埋まる項目だけを比べます。diff や cmp と同じく、
一致すれば終了ステータス 0、異なれば 1 です。
</translation>
    </message>
    <message>
        <source>%1 (see harlowe-preamp --help)</source>
        <translation>%1 (harlowe-preamp --help を参照)</translation>
    </message>
    <message>
        <source>--timeout takes a number of seconds from 0.001 to 86400, not &quot;%1&quot;</source>
        <translation>--timeout には 0.001 から 86400 までの秒数を指定します (&quot;%1&quot; は不可)</translation>
    </message>
    <message>
        <source>--demo takes the model 2 or 3, not &quot;%1&quot;</source>
        <translation>--demo にはモデル 2 または 3 を指定します (&quot;%1&quot; は不可)</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <translation>%1 は %2 のオプションではありません</translation>
    </message>
    <message>
        <source>--port needs a device path</source>
        <translation>--port にはデバイスのパスが必要です</translation>
    </message>
    <message>
        <source>--profile takes user, factory or both</source>
        <translation>--profile には user、factory、both のいずれかを指定します</translation>
    </message>
    <message>
        <source>--format takes text or json</source>
        <translation>--format には text か json を指定します</translation>
    </message>
    <message>
        <source>a command is needed</source>
        <translation>コマンドが必要です</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>不明なコマンド %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 takes %n operand, not %2</source>
        <translation>
            <numerusform>%1 のオペランドは %n 個です (%2 個ではありません)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 takes %n operands, not %2</source>
        <translation>
            <numerusform>%1 のオペランドは %n 個です (%2 個ではありません)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: a file name is empty</source>
        <translation>%1: ファイル名が空です</translation>
    </message>
    <message>
        <source>import would write over its own input %1: give another OUT</source>
        <translation>import が入力 %1 自身を上書きしてしまいます: 別の OUT を指定してください</translation>
    </message>
    <message>
        <source>the simulated preamp did not start: %1</source>
        <translation>模擬プリアンプが起動しませんでした: %1</translation>
    </message>
    <message>
        <source>cannot export %1: it is %2 bytes long, shorter than a profile (1053 bytes): cut off</source>
        <translation>%1 をエクスポートできません: 長さが %2 バイトで、プロファイル (1053 バイト) より短く、途中で切れています</translation>
    </message>
    <message>
        <source>cannot export %1: its signature matches no profile (damaged, or not a profile file)</source>
        <translation>%1 をエクスポートできません: 署名がどのプロファイルにも一致しません (破損しているか、プロファイルファイルではありません)</translation>
    </message>
    <message>
        <source>warning: %1 is longer than a profile file (1053 bytes): only the first 1053 bytes count</source>
        <translation>警告: %1 はプロファイルファイル (1053 バイト) より長いため、先頭の 1053 バイトだけを使います</translation>
    </message>
    <message>
        <source>cannot import %1: %2</source>
        <translation>%1 をインポートできません: %2</translation>
    </message>
    <message>
        <source>warning: the signature of %1 does not match its values, so loading it will be refused (leave out &quot;signature.bytes&quot; to sign it as &quot;signature.state&quot; says)</source>
        <translation>警告: %1 の署名が値と一致しないため、読み込みは拒否されます (&quot;signature.state&quot; の通りに署名するには &quot;signature.bytes&quot; を省いてください)</translation>
    </message>
    <message>
        <source>%1 (see harlowe-preamp history --help)</source>
        <translation>%1 (harlowe-preamp history --help を参照)</translation>
    </message>
    <message>
        <source>history: N is a number from 1 (the newest), not &quot;%1&quot;</source>
        <translation>history: N は 1 (最新) からの番号です (&quot;%1&quot; は不可)</translation>
    </message>
    <message numerus="yes">
        <source>the history holds %n snapshot, no number %1</source>
        <translation>
            <numerusform>履歴のスナップショットは %n 件で、番号 %1 はありません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the history holds %n snapshots, no number %1</source>
        <translation>
            <numerusform>履歴のスナップショットは %n 件で、番号 %1 はありません</numerusform>
        </translation>
    </message>
    <message>
        <source>usage: harlowe-preamp history ACTION [options]

Before every store into the preamp (the window&apos;s Apply, Load Profile, Load
Factory Profile, Keep, Put Back, and restore here), what the preamp held in
that profile is kept in the library&apos;s history: a profile file with when it
was taken, the model, the user or factory profile, and what replaced it.
N counts from 1, the newest.

  list                      the snapshots, newest first: number, time, model,
                            profile, what replaced it
  show N                    a snapshot&apos;s details and main values
  restore N [--no-snapshot] store snapshot N back into the preamp&apos;s profile it
                            came from (itself preceded by a snapshot), then
                            read it back to confirm it
  name N NAME               make snapshot N an ordinary library profile NAME

  --format json             list and show in JSON
The history keeps the newest 200 snapshots, and every snapshot of the last
90 days. A snapshot that holds the same bytes as the one before is not
written twice.
Exit status: 0 done, 1 wrong command line, 2 no preamp found (restore), 3
refused by the library or the history, 4 and 5 as for restore.
</source>
        <translation>使い方: harlowe-preamp history ACTION [オプション]

プリアンプへの保存 (ウィンドウの適用、プロファイルを読み込む、工場
プロファイルを読み込む、保持、元に戻す、およびここでの restore) の前に、
そのプロファイルにあった内容をライブラリの履歴に残します: 取得時刻、
モデル、ユーザーまたは工場プロファイル、置き換えたものを記したプロファ
イルファイルです。N は 1 (最新) から数えます。

  list                      スナップショットを新しい順に: 番号、時刻、
                            モデル、プロファイル、置き換えたもの
  show N                    スナップショットの詳細と主な値
  restore N [--no-snapshot] スナップショット N を元のプロファイルに保存し
                            直し (その前にもスナップショットを取る)、
                            読み戻して確認
  name N NAME               スナップショット N を通常のライブラリ
                            プロファイル NAME にする

  --format json             list と show を JSON で
履歴は最新の 200 件と、過去 90 日のすべてのスナップショットを保持します。
直前と同じバイトのスナップショットは二度書きません。
終了ステータス: 0 完了、1 コマンドラインの誤り、2 プリアンプが見つからない
(restore)、3 ライブラリまたは履歴が拒否、4 と 5 は restore と同じ。
</translation>
    </message>
    <message>
        <source>snapshot %1 cannot be restored: %2</source>
        <translation>スナップショット %1 を復元できません: %2</translation>
    </message>
    <message>
        <source>no snapshot: what the preamp held is not kept (--no-snapshot)</source>
        <translation>スナップショットなし: プリアンプにあった内容は残しません (--no-snapshot)</translation>
    </message>
    <message>
        <source>what the preamp held in its factory profile is kept in %1</source>
        <translation>プリアンプの工場プロファイルにあった内容を %1 に残しました</translation>
    </message>
    <message>
        <source>what the preamp held in its user profile is kept in %1</source>
        <translation>プリアンプのユーザープロファイルにあった内容を %1 に残しました</translation>
    </message>
    <message>
        <source>%1 (see harlowe-preamp library --help)</source>
        <translation>%1 (harlowe-preamp library --help を参照)</translation>
    </message>
    <message>
        <source>the library has no profile named &quot;%1&quot;</source>
        <translation>ライブラリに &quot;%1&quot; という名前のプロファイルはありません</translation>
    </message>
    <message>
        <source>usage: harlowe-preamp library ACTION [options]

The profile library of harlowe-preamp-manager (the window&apos;s &quot;Profile
Library&quot;).

  list                      the library&apos;s profiles: name, model, guitar,
                            changed, and why a file cannot be used
  add NAME [--notes TEXT] [--guitar TEXT] [--factory]
                            store the preamp&apos;s user profile (in factory mode,
                            with --factory, its factory profile) as NAME
  show NAME                 an entry&apos;s details and main values
  export NAME FILE          copy the entry&apos;s profile file, byte for byte
  import FILE [--name NAME] copy a profile file into the library (named after
                            the file unless --name is given)
  remove NAME               move the entry to the trash (or, where the trash
                            cannot take it, delete it) and say which

  --format json             list and show in JSON
Names are written with control characters escaped (\n, \t, \xHH). A NAME
that begins with &quot;-&quot; follows &quot;--&quot;: library show -- -dash.
Exit status: 0 done, 1 wrong command line, 2 no preamp found (add), 3 refused
by the library.
</source>
        <translation>使い方: harlowe-preamp library ACTION [オプション]

harlowe-preamp-manager のプロファイルライブラリ (ウィンドウの「プロファ
イルライブラリ」)。

  list                      ライブラリのプロファイル: 名前、モデル、
                            ギター、変更日時、使えないファイルはその理由
  add NAME [--notes TEXT] [--guitar TEXT] [--factory]
                            プリアンプのユーザープロファイル (工場モードで
                            --factory なら工場プロファイル) を NAME として
                            保存
  show NAME                 項目の詳細と主な値
  export NAME FILE          項目のプロファイルファイルをそのままコピー
  import FILE [--name NAME] プロファイルファイルをライブラリにコピー
                            (--name がなければファイル名で)
  remove NAME               項目をごみ箱へ移し (ごみ箱に移せなければ削除)、
                            どちらかを表示

  --format json             list と show を JSON で
名前の制御文字はエスケープして書きます (\n, \t, \xHH)。&quot;-&quot; で始まる
NAME は &quot;--&quot; の後に書きます: library show -- -dash。
終了ステータス: 0 完了、1 コマンドラインの誤り、2 プリアンプが見つからない
(add)、3 ライブラリが拒否。
</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name には名前が必要です</translation>
    </message>
    <message>
        <source>library needs an action: list, add, show, export, import or remove</source>
        <translation>library には操作が必要です: list, add, show, export, import, remove</translation>
    </message>
    <message>
        <source>unknown library action %1</source>
        <translation>不明な library の操作 %1</translation>
    </message>
    <message>
        <source>library %1 takes %2 operand, not %3</source>
        <translation>library %1 のオペランドは %2 個です (%3 個ではありません)</translation>
    </message>
    <message>
        <source>library %1 takes %2 operands, not %3</source>
        <translation>library %1 のオペランドは %2 個です (%3 個ではありません)</translation>
    </message>
    <message>
        <source>%1 is not an option of library %2</source>
        <translation>%1 は library %2 のオプションではありません</translation>
    </message>
    <message>
        <source>library %1: a file name is empty</source>
        <translation>library %1: ファイル名が空です</translation>
    </message>
    <message>
        <source>moved to the trash: %1</source>
        <translation>ごみ箱へ移しました: %1</translation>
    </message>
    <message>
        <source>deleted (the trash could not take it: %1)</source>
        <translation>削除しました (ごみ箱に移せませんでした: %1)</translation>
    </message>
    <message>
        <source>the factory profile is stored in factory mode only</source>
        <translation>工場プロファイルは工場モードでのみ保存できます</translation>
    </message>
    <message>
        <source>the library&apos;s &quot;%1&quot; is refused: %2</source>
        <translation>ライブラリの &quot;%1&quot; は使えません: %2</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>出力を書き込めません: %1</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>中断しました</translation>
    </message>
    <message>
        <source>the preamp on %1 stopped answering while %2</source>
        <translation>%1 のプリアンプが%2の途中で応答しなくなりました</translation>
    </message>
    <message>
        <source>lost the preamp on %1 while %2</source>
        <translation>%1 のプリアンプが%2の途中で失われました</translation>
    </message>
    <message>
        <source>identifying it</source>
        <translation>識別</translation>
    </message>
    <message>
        <source>reading the profiles</source>
        <translation>プロファイルを読み込み中</translation>
    </message>
    <message>
        <source>reading back its profiles</source>
        <translation>プロファイルの読み戻し</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読めません: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>restoring the factory profile</source>
        <translation>工場プロファイルを復元中</translation>
    </message>
    <message>
        <source>restoring the user profile</source>
        <translation>ユーザープロファイルを復元中</translation>
    </message>
    <message>
        <source>taking the profile</source>
        <translation>プロファイルの受け取り</translation>
    </message>
    <message>
        <source>restoring the profile</source>
        <translation>プロファイルの復元</translation>
    </message>
    <message>
        <source>lost the preamp on %1 before it stored %2: its stored profile is unchanged, but it plays a mix of the two until it is power-cycled or the restore is run again</source>
        <translation>%1 のプリアンプが %2 を保存する前に失われました: 保存済みのプロファイルは変わっていませんが、電源を入れ直すか復元をやり直すまで両者の混ざった音が出ます</translation>
    </message>
    <message>
        <source>lost the preamp on %1 just after asking it to store %2: whether it did is not known; run the restore again</source>
        <translation>%1 のプリアンプに %2 の保存を頼んだ直後に接続が失われました: 保存されたかは不明です。復元をやり直してください</translation>
    </message>
    <message>
        <source>lost the preamp on %1 after it stored %2, before the profile could be read back to confirm it</source>
        <translation>%1 のプリアンプが %2 を保存した後、確認のための読み戻しの前に失われました</translation>
    </message>
    <message>
        <source>reading the profile back</source>
        <translation>プロファイルを読み戻し中</translation>
    </message>
    <message>
        <source>reading its profile back</source>
        <translation>プロファイルの読み戻し</translation>
    </message>
    <message>
        <source>the factory profile was stored but could not be confirmed: the preamp&apos;s answers left %1 unread</source>
        <translation>工場プロファイルは保存されましたが確認できませんでした: プリアンプの応答では %1 が未読です</translation>
    </message>
    <message>
        <source>the user profile was stored but could not be confirmed: the preamp&apos;s answers left %1 unread</source>
        <translation>ユーザープロファイルは保存されましたが確認できませんでした: プリアンプの応答では %1 が未読です</translation>
    </message>
    <message>
        <source>the preamp does not hold the factory profile as sent, in %1</source>
        <translation>プリアンプの工場プロファイルが送った内容と異なります: %1</translation>
    </message>
    <message>
        <source>the preamp does not hold the user profile as sent, in %1</source>
        <translation>プリアンプのユーザープロファイルが送った内容と異なります: %1</translation>
    </message>
    <message>
        <source>the preamp on %1 stopped answering while %2: it did not finish within %3 s</source>
        <translation>%1 のプリアンプが%2の途中で応答しなくなりました: %3 秒以内に終わりませんでした</translation>
    </message>
    <message>
        <source>there is no serial port to scan (plug the preamp in, or name its device with --port)</source>
        <translation>検索するシリアルポートがありません (プリアンプを接続するか、--port でデバイスを指定してください)</translation>
    </message>
    <message>
        <source>%1 answered as &quot;%2&quot;, which is no known preamp model</source>
        <translation>%1 が &quot;%2&quot; と応答しましたが、既知のプリアンプモデルではありません</translation>
    </message>
    <message>
        <source>permission denied on %1: this user may not read and write it</source>
        <translation>%1 へのアクセスが拒否されました: このユーザーには読み書きの権限がありません</translation>
    </message>
    <message>
        <source>permission denied on %1: join the group %2 (sudo usermod -aG %2 $USER) and log in again</source>
        <translation>%1 へのアクセスが拒否されました: グループ %2 に参加し (sudo usermod -aG %2 $USER)、ログインし直してください</translation>
    </message>
    <message>
        <source>nothing answered on %1 within %2 s</source>
        <translation>%1 で %2 秒以内に応答がありませんでした</translation>
    </message>
    <message>
        <source>nothing answered on %1</source>
        <translation>%1 で応答がありませんでした</translation>
    </message>
    <message>
        <source>%1 (the window harlowe-preamp-manager is running and may hold the preamp)</source>
        <translation>%1 (ウィンドウ harlowe-preamp-manager が動作中で、プリアンプを使っている可能性があります)</translation>
    </message>
    <message>
        <source>no preamp found: %1</source>
        <translation>プリアンプが見つかりません: %1</translation>
    </message>
    <message>
        <source>factory profiles are saved in factory mode only, and there is no %1</source>
        <translation>工場プロファイルは工場モードでのみ保存でき、%1 がありません</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1。何も書き込んでいません</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>cannot load %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>%1 is both a file and a library profile: write ./%1 for the file or library:%1 for the profile</source>
        <translation>%1 はファイルでもライブラリのプロファイルでもあります: ファイルなら ./%1、プロファイルなら library:%1 と書いてください</translation>
    </message>
    <message>
        <source>cannot read %1: no such file, and the library has no profile of that name</source>
        <translation>%1 を読めません: そのファイルはなく、ライブラリにもその名前のプロファイルはありません</translation>
    </message>
    <message>
        <source>no file name given</source>
        <translation>ファイル名が指定されていません</translation>
    </message>
    <message>
        <source>larger than 1 MiB, too large for a profile</source>
        <translation>1 MiB を超えており、プロファイルとしては大きすぎます</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>そのフォルダーはありません</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>フォルダーに書き込めません</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>ブリッジ</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>the soundboard pickup (under the guitar&apos;s top), not a human face</extracomment>
        <translation>フェイス</translation>
    </message>
    <message>
        <source>Bridge+Face</source>
        <translation>ブリッジ+フェイス</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ボリューム</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>ベース</translation>
    </message>
    <message>
        <source>Midrange</source>
        <translation>ミドル</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>トレブル</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>最終段</translation>
    </message>
    <message>
        <source>type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>gain</source>
        <extracomment>a filter&apos;s boost or cut in dB</extracomment>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>Input crossover</source>
        <translation>入力クロスオーバー</translation>
    </message>
    <message>
        <source>Bass to Midrange crossover</source>
        <translation>ベース/ミドルのクロスオーバー</translation>
    </message>
    <message>
        <source>Midrange to Treble crossover</source>
        <translation>ミドル/トレブルのクロスオーバー</translation>
    </message>
    <message>
        <source>%1 (see harlowe-preamp setlist --help)</source>
        <translation>%1 (harlowe-preamp setlist --help を参照)</translation>
    </message>
    <message>
        <source>a song&apos;s place is a number from 1 to %1, not %2</source>
        <translation>曲の位置は 1 から %1 までの番号です (%2 は不可)</translation>
    </message>
    <message>
        <source>unknown setlist action %1</source>
        <translation>不明な setlist の操作 %1</translation>
    </message>
    <message>
        <source>setlist %1 takes %2 or %3 operands, not %4</source>
        <translation>setlist %1 のオペランドは %2 個か %3 個です (%4 個ではありません)</translation>
    </message>
    <message>
        <source>setlist %1 takes %2 operand, not %4</source>
        <translation>setlist %1 のオペランドは %2 個です (%4 個ではありません)</translation>
    </message>
    <message>
        <source>setlist %1 takes %2 operands, not %4</source>
        <translation>setlist %1 のオペランドは %2 個です (%4 個ではありません)</translation>
    </message>
    <message>
        <source>%1 is not an option of setlist %2</source>
        <translation>%1 は setlist %2 のオプションではありません</translation>
    </message>
    <message>
        <source>the set list &quot;%1&quot; has no songs</source>
        <translation>セットリスト &quot;%1&quot; には曲がありません</translation>
    </message>
    <message>
        <source>Usage: harlowe-preamp setlist ACTION [OPERANDS] [OPTIONS]

The library&apos;s set lists: the profiles of a gig in the order of its songs.
  list [--format json]           the set lists&apos; names
  show NAME [--format json]      the songs, numbered from 1; a song whose profile
                                 is no longer in the library, or damaged, says so
  create NAME                    a new, empty set list
  rename NAME NEW                gives the set list another name
  add NAME ENTRY [--notes TEXT] [--at N]
                                 adds the library&apos;s profile ENTRY as a song, at
                                 place N (at the end without --at)
  move NAME FROM TO              moves the song at place FROM to place TO
  remove NAME [N]                removes song N, or without N the whole set list
Nothing of this talks to the preamp.
</source>
        <translation>使い方: harlowe-preamp setlist ACTION [OPERANDS] [OPTIONS]

ライブラリのセットリスト: ライブの曲順に並べたプロファイル。
  list [--format json]           セットリストの名前
  show NAME [--format json]      曲を 1 から番号付きで。プロファイルが
                                 ライブラリにない、または破損した曲は
                                 そう表示
  create NAME                    新しい空のセットリスト
  rename NAME NEW                セットリストの名前を変える
  add NAME ENTRY [--notes TEXT] [--at N]
                                 ライブラリのプロファイル ENTRY を曲として
                                 位置 N に追加 (--at なしなら最後)
  move NAME FROM TO              位置 FROM の曲を位置 TO へ移す
  remove NAME [N]                曲 N を、N がなければセットリスト全体を削除
どれもプリアンプとは通信しません。
</translation>
    </message>
    <message>
        <source>setlist needs an action: list, show, create, rename, add, move or remove</source>
        <translation>setlist には操作が必要です: list, show, create, rename, add, move, remove</translation>
    </message>
    <message>
        <source>usage: harlowe-preamp try NAME [options]

Plays the library&apos;s profile NAME on the preamp, as Try in the window&apos;s library
does: the preamp is read back, and only the levels, crossovers, filters and
volume centre in which NAME differs from what it plays are sent, as live
changes. Nothing is stored: the preamp plays its stored user profile again
when it is switched on. What it plays is then read back; a field it does not
play as sent is named (exit status 5). A profile of the other model keeps the
preamp&apos;s bridge+face and microphone settings, and says so on standard error.
Prints the number of changes sent.
</source>
        <translation>使い方: harlowe-preamp try NAME [オプション]

ウィンドウのライブラリの「試す」と同じく、ライブラリのプロファイル NAME
をプリアンプで鳴らします。プリアンプを読み戻し、鳴っている内容と NAME で
異なるレベル、クロスオーバー、フィルター、ボリューム センターだけをライブ
の変更として送ります。何も保存しません: 電源を入れるとプリアンプは保存済み
のユーザープロファイルを再び鳴らします。その後、鳴っている内容を読み戻し、
送った通りに鳴っていない項目を示します (終了ステータス 5)。別モデルの
プロファイルでは、プリアンプのブリッジ+フェイスとマイクの設定をそのまま
残し、標準エラーにその旨を表示します。
送った変更の数を出力します。
</translation>
    </message>
    <message>
        <source>%1 is in use by another program</source>
        <translation>%1 は別のプログラムが使用中です</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a profile for the %2 model; this preamp is %3: its bridge+face and microphone settings stay as the preamp has them</source>
        <translation>&quot;%1&quot; は %2 モデル用のプロファイルです。このプリアンプは %3 です: ブリッジ+フェイスとマイクの設定はプリアンプの現在の値のままです</translation>
    </message>
    <message numerus="yes">
        <source>%n change sent; nothing stored: the preamp plays its stored user profile again when it is switched on</source>
        <translation>
            <numerusform>%n 件の変更を送りました。何も保存していません: 電源を入れるとプリアンプは保存済みのユーザープロファイルを再び鳴らします</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes sent; nothing stored: the preamp plays its stored user profile again when it is switched on</source>
        <translation>
            <numerusform>%n 件の変更を送りました。何も保存していません: 電源を入れるとプリアンプは保存済みのユーザープロファイルを再び鳴らします</numerusform>
        </translation>
    </message>
    <message>
        <source>usage: harlowe-preamp [options] COMMAND [ARGS]

Backs up, restores, inspects and compares the profiles of a Harlowe preamp from
a terminal, with the link, settings model and profile files of
harlowe-preamp-manager.

Commands:
</source>
        <translation>使い方: harlowe-preamp [オプション] コマンド [引数]

Harlowe プリアンプのプロファイルを端末からバックアップ・復元・表示・比較
します。harlowe-preamp-manager と同じ接続、設定モデル、プロファイル
ファイルを使います。

コマンド:
</translation>
    </message>
    <message>
        <source>
Before every store (restore, history restore) what the preamp held in that
profile is kept in the library&apos;s history, and the command says where;
--no-snapshot keeps nothing.

Options:
  --port PATH     scan this serial device first (repeatable, in order)
  --no-scan       scan only the devices named with --port, no USB port
  --demo[=2|3]    start a simulated preamp, model 2 (default) or 3, and scan
                  it first
  --timeout S     seconds to wait for a preamp to answer (default 10)
  -v, --verbose   report the link&apos;s progress and the program&apos;s log on
                  standard error
  -h, --help      show this help; COMMAND --help shows the command&apos;s
  --version       show the program&apos;s version
  --language L    speak language L (de, ja, en, ...) instead of the system&apos;s

Exit status: 0 done; 1 wrong command line, or for diff: the profiles differ;
2 no preamp found; 3 file refused or unreadable; 4 link to the preamp lost
midway; 5 the preamp&apos;s answers were incomplete, or it did not keep what was
restored.
</source>
        <translation>
保存の前 (restore, history restore) には、そのプロファイルにあった内容を
ライブラリの履歴に残し、その場所を表示します。--no-snapshot では何も
残しません。

オプション:
  --port PATH     このシリアルデバイスを先に検索 (複数可、指定順)
  --no-scan       --port で指定したデバイスだけを検索し、USB ポートは
                  検索しない
  --demo[=2|3]    模擬プリアンプ (モデル 2 (既定) または 3) を起動し、
                  先に検索する
  --timeout S     プリアンプの応答を待つ秒数 (既定 10)
  -v, --verbose   接続の進行状況とプログラムのログを標準エラーに出力
  -h, --help      このヘルプ。COMMAND --help でコマンドのヘルプ
  --version       プログラムのバージョンを表示
  --language L    システムの言語の代わりに言語 L (de, ja, en など) を使う

終了ステータス: 0 完了、1 コマンドラインの誤り (diff ではプロファイルが
異なる)、2 プリアンプが見つからない、3 ファイルが拒否された・読めない、
4 途中でプリアンプとの接続が切れた、5 プリアンプの応答が不完全、または
復元した内容が保持されていない。
</translation>
    </message>
    <message>
        <source>list the serial ports in scan order, and the one a
preamp answers on, with its model</source>
        <translation>シリアルポートを検索順に一覧し、プリアンプが
応答したポートとそのモデルを示す</translation>
    </message>
    <message>
        <source>show the preamp&apos;s model, options, active profile</source>
        <translation>プリアンプのモデル、オプション、使用中の
プロファイルを表示</translation>
    </message>
    <message>
        <source>read the profiles back and print them</source>
        <translation>プロファイルを読み戻して出力</translation>
    </message>
    <message>
        <source>save the user (or factory) profile to FILE</source>
        <translation>ユーザー (または工場) プロファイルを FILE に保存</translation>
    </message>
    <message>
        <source>load FILE into the preamp&apos;s user (or factory)
profile, then read it back to confirm it</source>
        <translation>FILE をユーザー (または工場) プロファイルに
読み込み、読み戻して確認</translation>
    </message>
    <message>
        <source>print the profile file FILE as JSON</source>
        <translation>プロファイルファイル FILE を JSON で出力</translation>
    </message>
    <message>
        <source>write the profile file OUT from a JSON profile</source>
        <translation>JSON プロファイルから OUT を書き出す</translation>
    </message>
    <message>
        <source>list the fields in which two profiles differ; A
and B are profile files, library names, or user
or factory of the preamp</source>
        <translation>二つのプロファイルの異なる項目を一覧。A と B は
プロファイルファイル、ライブラリ名、または
プリアンプの user か factory</translation>
    </message>
    <message>
        <source>play the library&apos;s profile NAME on the preamp:
only the fields that differ are sent, nothing
is stored</source>
        <translation>ライブラリのプロファイル NAME をプリアンプで
試す。異なる項目だけを送り、何も保存しない</translation>
    </message>
    <message>
        <source>the window&apos;s profile library: list, add NAME,
show NAME, export NAME FILE, import FILE,
remove NAME</source>
        <translation>ウィンドウのプロファイルライブラリ: list,
add NAME, show NAME, export NAME FILE,
import FILE, remove NAME</translation>
    </message>
    <message>
        <source>the library&apos;s set lists: list, show NAME,
create NAME, rename NAME NEW, add NAME ENTRY,
move NAME FROM TO, remove NAME [N]</source>
        <translation>ライブラリのセットリスト: list, show NAME,
create NAME, rename NAME NEW, add NAME ENTRY,
move NAME FROM TO, remove NAME [N]</translation>
    </message>
    <message>
        <source>what every store replaced: list, show N,
restore N, name N NAME</source>
        <translation>保存のたびに置き換えられた内容: list, show N,
restore N, name N NAME</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>リンクです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it exists</source>
        <translation>既に存在します</translation>
    </message>
</context>
<context>
    <name>FilterControls</name>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>Q Factor</source>
        <translation>Q 値</translation>
    </message>
</context>
<context>
    <name>FilterType</name>
    <message>
        <source>Low Pass</source>
        <translation>ローパス</translation>
    </message>
    <message>
        <source>High Pass</source>
        <translation>ハイパス</translation>
    </message>
    <message>
        <source>Band Pass</source>
        <translation>バンドパス</translation>
    </message>
    <message>
        <source>Notch</source>
        <extracomment>a filter that cuts one narrow band (to tame a feedback frequency)</extracomment>
        <translation>ノッチ</translation>
    </message>
    <message>
        <source>Parametric EQ</source>
        <translation>パラメトリック EQ</translation>
    </message>
    <message>
        <source>Low Shelf</source>
        <translation>ローシェルフ</translation>
    </message>
    <message>
        <source>High Shelf</source>
        <translation>ハイシェルフ</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
</context>
<context>
    <name>LinuxDriverInstaller</name>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 は存在しません</translation>
    </message>
    <message>
        <source>%1 cannot be looked at</source>
        <translation>%1 を調べられません</translation>
    </message>
    <message>
        <source>%1 can be changed by users other than root</source>
        <translation>%1 は root 以外のユーザーが変更できます</translation>
    </message>
    <message>
        <source>Added %1 to the group %2 that may use serial ports. This takes effect for programs started after the next login.</source>
        <translation>%1 をシリアルポートを使えるグループ %2 に追加しました。次回ログイン後に起動したプログラムから有効になります。</translation>
    </message>
    <message>
        <source>Not run as root, because %1. Install the program from its package, or ask the administrator to add you to the group %2.</source>
        <translation>%1 のため、root として実行しませんでした。パッケージからプログラムをインストールするか、グループ %2 に追加するよう管理者に依頼してください。</translation>
    </message>
    <message>
        <source>%1 is in the group %2 that may use serial ports. This takes effect for programs started after the next login.</source>
        <translation>%1 はシリアルポートを使えるグループ %2 に入っています。次回ログイン後に起動したプログラムから有効になります。</translation>
    </message>
</context>
<context>
    <name>PlotWords</name>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1: nothing to show.</source>
        <translation>%1: 表示するものはありません。</translation>
    </message>
    <message>
        <source>%1: flat at %2.</source>
        <translation>%1: %2 で平坦。</translation>
    </message>
    <message>
        <source>%1: %2 at %3, %4 at %5, highest %6 at %7, lowest %8 at %9.</source>
        <translation>%1: %3 で %2、%5 で %4、最大 %6 (%7)、最小 %8 (%9)。</translation>
    </message>
</context>
<context>
    <name>PortAccessNote</name>
    <message>
        <source>Permission denied on %1: click &quot;Install/Update USB Driver&quot; below.</source>
        <translation>%1 へのアクセスが拒否されました: 下の「USB ドライバーをインストール/更新」をクリックしてください。</translation>
    </message>
    <message>
        <source>Permission denied on %1: click &quot;Install/Update USB Driver&quot; below, or join the group %2.</source>
        <translation>%1 へのアクセスが拒否されました: 下の「USB ドライバーをインストール/更新」をクリックするか、グループ %2 に参加してください。</translation>
    </message>
    <message>
        <source>%1 is locked by a program that has ended: remove %2 (as root) to reach the preamp from here.</source>
        <translation>%1 は終了したプログラムにロックされています: ここからプリアンプを使うには %2 を (root で) 削除してください。</translation>
    </message>
    <message>
        <source>%1 is in use by another program (%2, process %3): close it to reach the preamp from here.</source>
        <translation>%1 は別のプログラム (%2、プロセス %3) が使用中です: ここからプリアンプを使うには、そのプログラムを閉じてください。</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it to reach the preamp from here.</source>
        <translation>%1 は別のプログラムが使用中です: ここからプリアンプを使うには、そのプログラムを閉じてください。</translation>
    </message>
</context>
<context>
    <name>ProfileCompare</name>
    <message>
        <source>Bridge</source>
        <translation>ブリッジ</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>フェイス</translation>
    </message>
    <message>
        <source>Bridge+Face</source>
        <translation>ブリッジ+フェイス</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ボリューム</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>ベース</translation>
    </message>
    <message>
        <source>Midrange</source>
        <translation>ミドル</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>トレブル</translation>
    </message>
    <message>
        <source>Output EQ</source>
        <translation>出力 EQ</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Volume Centre</source>
        <translation>ボリューム センター</translation>
    </message>
    <message>
        <source>Input Xover</source>
        <translation>入力クロスオーバー</translation>
    </message>
    <message>
        <source>Bass to Midrange Xover</source>
        <translation>ベース/ミドル クロスオーバー</translation>
    </message>
    <message>
        <source>Midrange to Treble Xover</source>
        <translation>ミドル/トレブル クロスオーバー</translation>
    </message>
    <message>
        <source>Xover %1</source>
        <translation>クロスオーバー %1</translation>
    </message>
    <message>
        <source>Filter %1</source>
        <translation>フィルター %1</translation>
    </message>
    <message>
        <source>Anti-Clockwise</source>
        <translation>左いっぱい</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>右いっぱい</translation>
    </message>
    <message>
        <source>Knob Step %1</source>
        <translation>ノブ位置 %1</translation>
    </message>
    <message>
        <source>two-way</source>
        <translation>2 ウェイ</translation>
    </message>
    <message>
        <source>three-way</source>
        <translation>3 ウェイ</translation>
    </message>
    <message>
        <source>unknown model</source>
        <translation>不明なモデル</translation>
    </message>
</context>
<context>
    <name>ProfileJsonReader</name>
    <message>
        <source>an object {...} is needed</source>
        <translation>オブジェクト {...} が必要です</translation>
    </message>
    <message>
        <source>no such field</source>
        <translation>そのようなフィールドはありません</translation>
    </message>
    <message>
        <source>a list [...] is needed</source>
        <translation>リスト [...] が必要です</translation>
    </message>
    <message>
        <source>a list of %1 entries is needed, not %2</source>
        <translation>%1 個の要素のリストが必要です（%2 個ではありません）</translation>
    </message>
    <message>
        <source>a text of %1 hex digits is needed</source>
        <translation>%1 桁の16進数のテキストが必要です</translation>
    </message>
    <message>
        <source>missing (the list is too short)</source>
        <translation>ありません（リストが短すぎます）</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>ありません</translation>
    </message>
    <message>
        <source>a number is needed</source>
        <translation>数値が必要です</translation>
    </message>
    <message>
        <source>a whole number from 0 to %1 is needed</source>
        <translation>0 から %1 までの整数が必要です</translation>
    </message>
    <message>
        <source>a text of at most %1 characters, each of code 0 to 255, is needed</source>
        <translation>最大 %1 文字（各文字のコードは 0 から 255）のテキストが必要です</translation>
    </message>
    <message>
        <source>one of &quot;Low Pass&quot;, &quot;High Pass&quot;, &quot;Band Pass&quot;, &quot;Notch&quot;, &quot;Parametric EQ&quot;, &quot;Low Shelf&quot;, &quot;High Shelf&quot; or &quot;Not Used&quot; is needed</source>
        <extracomment>The quoted names are the file&apos;s own words: they stay in English.</extracomment>
        <translation>&quot;Low Pass&quot;、&quot;High Pass&quot;、&quot;Band Pass&quot;、&quot;Notch&quot;、&quot;Parametric EQ&quot;、&quot;Low Shelf&quot;、&quot;High Shelf&quot;、&quot;Not Used&quot; のいずれかが必要です</translation>
    </message>
    <message>
        <source>does not match type %1 (%2)</source>
        <translation>タイプ %1（%2）と一致しません</translation>
    </message>
    <message>
        <source>does not match type %1</source>
        <translation>タイプ %1 と一致しません</translation>
    </message>
    <message>
        <source>%1 is no filter type: 0 (Low Pass) to 7 (Not Used), or with &quot;typeName&quot;: &quot;%2&quot; a code the preamp does not know</source>
        <extracomment>&quot;typeName&quot;, &quot;unknown&quot; and the names of the types are the file&apos;s own words: they stay in English.</extracomment>
        <translation>%1 はフィルタータイプではありません。0 (Low Pass) から 7 (Not Used)、または &quot;typeName&quot;: &quot;%2&quot; を付けてプリアンプの知らないコードを指定します</translation>
    </message>
    <message>
        <source>a text is needed</source>
        <translation>テキストが必要です</translation>
    </message>
    <message>
        <source>without &quot;bytes&quot;, the state must be &quot;user&quot;, &quot;factory&quot; or &quot;unsigned&quot;</source>
        <extracomment>&quot;bytes&quot;, &quot;user&quot;, &quot;factory&quot; and &quot;unsigned&quot; are the file&apos;s own words: they stay in English.</extracomment>
        <translation>&quot;bytes&quot; がない場合、状態は &quot;user&quot;、&quot;factory&quot;、&quot;unsigned&quot; のいずれかでなければなりません</translation>
    </message>
    <message>
        <source>given twice; each field must be given once</source>
        <translation>2 回指定されています。各フィールドは 1 回だけ指定してください</translation>
    </message>
    <message>
        <source>not JSON: %1 at character %2</source>
        <extracomment>%1 is the JSON reader&apos;s own reason, %2 a position in the file.</extracomment>
        <translation>JSON ではありません: %1（%2 文字目）</translation>
    </message>
    <message>
        <source>a profile must be a JSON object {...}</source>
        <translation>プロファイルは JSON オブジェクト {...} でなければなりません</translation>
    </message>
</context>
<context>
    <name>ProfileLibrary</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 を読めません: %2。</translation>
    </message>
    <message>
        <source>%1 is a folder; nothing was written.</source>
        <translation>%1 はフォルダーです。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>%1 is not a regular file; nothing was written.</source>
        <translation>%1 は通常のファイルではありません。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>%1 is a link; the library does not write through links.</source>
        <translation>%1 はリンクです。ライブラリはリンク越しには書き込みません。</translation>
    </message>
    <message>
        <source>The library already has a file %1.</source>
        <translation>ライブラリには既にファイル %1 があります。</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 に書き込めません: %2。</translation>
    </message>
    <message>
        <source>Not a profile file: longer than a profile.</source>
        <translation>プロファイルファイルではありません: プロファイルより長いです。</translation>
    </message>
    <message>
        <source>Not a profile file: no preamp model %1.</source>
        <translation>プロファイルファイルではありません: プリアンプのモデル %1 はありません。</translation>
    </message>
    <message>
        <source>Damaged: the file is cut off (%1 of %2 bytes).</source>
        <translation>破損: ファイルが途中で切れています (%2 バイト中 %1 バイト)。</translation>
    </message>
    <message>
        <source>Damaged: it holds a value that is not a number.</source>
        <translation>破損: 数値でない値が含まれています。</translation>
    </message>
    <message>
        <source>Damaged: its values no longer match its signature.</source>
        <translation>破損: 値が署名と一致しなくなっています。</translation>
    </message>
    <message>
        <source>Its notes file is damaged: %1</source>
        <translation>メモのファイルが破損しています: %1</translation>
    </message>
    <message>
        <source>The library folder %1 cannot be read: %2.</source>
        <translation>ライブラリのフォルダー %1 を読めません: %2。</translation>
    </message>
    <message>
        <source>Its file name is not UTF-8 text: rename the file to use it.</source>
        <translation>ファイル名が UTF-8 の文字列ではありません: 使うにはファイル名を変えてください。</translation>
    </message>
    <message>
        <source>The library has no profile named &quot;%1&quot;.</source>
        <translation>ライブラリに「%1」という名前のプロファイルはありません。</translation>
    </message>
    <message>
        <source>A profile needs a name.</source>
        <translation>プロファイルには名前が必要です。</translation>
    </message>
    <message>
        <source>The library already has a profile named &quot;%1&quot;.</source>
        <translation>ライブラリには既に「%1」という名前のプロファイルがあります。</translation>
    </message>
    <message>
        <source>The library folder %1 cannot be created.</source>
        <translation>ライブラリのフォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>The profile holds a value that is not a number; it is not stored.</source>
        <translation>プロファイルに数値でない値があるため、保存しません。</translation>
    </message>
    <message>
        <source>%1 is not imported. %2</source>
        <translation>%1 はインポートしませんでした。%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed: %2.</source>
        <translation>「%1」の名前を変更できません: %2。</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be made</source>
        <translation>ごみ箱のフォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>the trash is on another disk</source>
        <translation>ごみ箱が別のディスクにあります</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>the trash has no free name for %1</source>
        <translation>ごみ箱に %1 のための空き名がありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be deleted.</source>
        <translation>「%1」を削除できません。</translation>
    </message>
</context>
<context>
    <name>ProfileOps</name>
    <message>
        <source>Sorry. Cannot load that.</source>
        <translation>申し訳ありません。読み込めません。</translation>
    </message>
    <message>
        <source>File does not hold valid info.</source>
        <translation>ファイルに有効な内容がありません。</translation>
    </message>
    <message>
        <source>File is not marked for Factory profile</source>
        <translation>ファイルは工場プロファイル用として署名されていません</translation>
    </message>
</context>
<context>
    <name>PutBack</name>
    <message>
        <source>No preamp is connected.</source>
        <translation>プリアンプが接続されていません。</translation>
    </message>
    <message>
        <source>The snapshot was not taken as a profile.</source>
        <translation>スナップショットはプロファイルとして取り込まれませんでした。</translation>
    </message>
    <message>
        <source>Not stored in the preamp</source>
        <translation>プリアンプに保存されていません</translation>
    </message>
    <message>
        <source>Stored in the preamp</source>
        <translation>プリアンプに保存済み</translation>
    </message>
    <message>
        <source>The preamp holds otherwise: %1</source>
        <translation>プリアンプの内容が異なります: %1</translation>
    </message>
    <message>
        <source>The preamp went away before it confirmed the store</source>
        <translation>保存が確認される前にプリアンプが切断されました</translation>
    </message>
</context>
<context>
    <name>SetLists</name>
    <message>
        <source>The set list %1 has no song %2; it has %3.</source>
        <translation>セットリスト %1 に曲 %2 はありません。曲は %3 です。</translation>
    </message>
    <message>
        <source>The set lists&apos; folder %1 cannot be read.</source>
        <translation>セットリストのフォルダー %1 を読めません。</translation>
    </message>
    <message>
        <source>There is no set list %1.</source>
        <translation>セットリスト %1 はありません。</translation>
    </message>
    <message>
        <source>The set list %1 cannot be read: %2.</source>
        <translation>セットリスト %1 を読めません: %2。</translation>
    </message>
    <message>
        <source>The set list %1 is damaged: it is too big.</source>
        <translation>セットリスト %1 が破損しています: 大きすぎます。</translation>
    </message>
    <message>
        <source>The set list %1 is damaged: %2</source>
        <translation>セットリスト %1 が破損しています: %2</translation>
    </message>
    <message>
        <source>it is not a set list file.</source>
        <translation>セットリストのファイルではありません。</translation>
    </message>
    <message>
        <source>it was written by another version of the program.</source>
        <translation>別のバージョンのプログラムで書かれています。</translation>
    </message>
    <message>
        <source>its name or its songs are missing.</source>
        <translation>名前か曲がありません。</translation>
    </message>
    <message>
        <source>song %1 is not a library entry&apos;s name.</source>
        <translation>曲 %1 はライブラリの項目の名前ではありません。</translation>
    </message>
    <message>
        <source>A set list needs a name.</source>
        <translation>セットリストには名前が必要です。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>There is a set list %1 already.</source>
        <translation>セットリスト %1 は既にあります。</translation>
    </message>
    <message>
        <source>The set list %1 cannot be removed.</source>
        <translation>セットリスト %1 を削除できません。</translation>
    </message>
    <message>
        <source>A song can go at places 1 to %1 of the set list %2.</source>
        <translation>曲はセットリスト %2 の位置 1 から %1 に置けます。</translation>
    </message>
    <message>
        <source>not in the library</source>
        <translation>ライブラリにありません</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>破損</translation>
    </message>
</context>
<context>
    <name>SliderAccess</name>
    <message>
        <source>, beyond the slider</source>
        <translation>、スライダーの範囲外</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Mixed Peak: %1</source>
        <translation>ミックスのピーク: %1</translation>
    </message>
    <message>
        <source>Output Peak: %1</source>
        <translation>出力のピーク: %1</translation>
    </message>
    <message>
        <source>Audio Processing Peak Usage: %1</source>
        <translation>音声処理のピーク使用率: %1</translation>
    </message>
    <message>
        <source>Audio Memory Block Peak: %1</source>
        <translation>音声メモリブロックのピーク: %1</translation>
    </message>
    <message>
        <source>Battery: %1</source>
        <translation>バッテリー: %1</translation>
    </message>
</context>
<context>
    <name>StoreGuard</name>
    <message>
        <source>factory</source>
        <translation>工場</translation>
    </message>
    <message>
        <source>user</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Not stored: what the preamp holds in its %1 profile is not known, because its profiles have not been read back whole since it was connected.</source>
        <translation>保存しませんでした: 接続後にプロファイルを完全に読み戻していないため、プリアンプの%1プロファイルの内容が分かりません。</translation>
    </message>
    <message>
        <source>Not stored: what the preamp holds in its %1 profile cannot be kept, because it holds a value that is not a number.</source>
        <translation>保存しませんでした: プリアンプの%1プロファイルに数値でない値があるため、その内容を残せません。</translation>
    </message>
    <message>
        <source>Not stored: what the preamp held could not be kept first. %1</source>
        <translation>保存しませんでした: プリアンプにあった内容を先に残せませんでした。%1</translation>
    </message>
    <message>
        <source>Not stored: what the preamp holds in its %1 profile could not be read back first: %2.</source>
        <translation>保存しませんでした: 先にプリアンプの%1プロファイルを読み戻せませんでした: %2。</translation>
    </message>
    <message>
        <source>its answers were cut short or out of range</source>
        <translation>応答が途中で切れたか範囲外でした</translation>
    </message>
    <message>
        <source>The preamp&apos;s stored factory profile is as it was.</source>
        <translation>プリアンプに保存された工場プロファイルは元のままです。</translation>
    </message>
    <message>
        <source>The preamp plays the settings sent, but its stored user profile is as it was.</source>
        <translation>プリアンプは送った設定で鳴っていますが、保存されたユーザープロファイルは元のままです。</translation>
    </message>
</context>
<context>
    <name>StoreHistory</name>
    <message>
        <source>%1 is a link; the history does not write through links.</source>
        <translation>%1 はリンクです。履歴はリンク越しには書き込みません。</translation>
    </message>
    <message>
        <source>%1 is in the way of the history.</source>
        <translation>%1 が履歴の妨げになっています。</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 に書き込めません: %2。</translation>
    </message>
    <message>
        <source>The history folder %1 cannot be read: %2.</source>
        <translation>履歴のフォルダー %1 を読めません: %2。</translation>
    </message>
    <message>
        <source>The history folder %1 cannot be made.</source>
        <translation>履歴のフォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>The history has no free file name.</source>
        <translation>履歴に空きファイル名がありません。</translation>
    </message>
    <message>
        <source>What the preamp held in its %1 profile before %2 (%3).</source>
        <translation>%2 の前にプリアンプの%1プロファイルにあった内容 (%3)。</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>工場</translation>
    </message>
    <message>
        <source>user</source>
        <translation>ユーザー</translation>
    </message>
</context>
<context>
    <name>hpm::ApplyCheck</name>
    <message>
        <source>Stored in the preamp</source>
        <translation>プリアンプに保存済み</translation>
    </message>
    <message>
        <source>Not stored in the preamp</source>
        <translation>プリアンプに保存されていません</translation>
    </message>
    <message>
        <source>%1: applied %2, preamp %3</source>
        <translation>%1: 適用 %2、プリアンプ %3</translation>
    </message>
    <message>
        <source>%1: applied %2, the preamp holds %3</source>
        <translation>%1: 適用 %2、プリアンプの値 %3</translation>
    </message>
    <message>
        <source>the preamp refused to save (it answered “%1”)</source>
        <translation>プリアンプが保存を拒否しました (応答「%1」)</translation>
    </message>
    <message>
        <source>the preamp did not answer the save</source>
        <translation>プリアンプが保存に応答しませんでした</translation>
    </message>
    <message>
        <source>Not confirmed by the preamp (no answer for %1)</source>
        <translation>プリアンプが確認していません (%1 に応答なし)</translation>
    </message>
    <message>
        <source>Not confirmed by the preamp (%1)</source>
        <translation>プリアンプが確認していません (%1)</translation>
    </message>
    <message>
        <source>Differs in the preamp: </source>
        <translation>プリアンプでは異なります: </translation>
    </message>
</context>
<context>
    <name>hpm::BatteryGauge</name>
    <message>
        <source>not reported</source>
        <translation>報告なし</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>%1, low</source>
        <translation>%1、低下</translation>
    </message>
</context>
<context>
    <name>hpm::CurveEditor</name>
    <message>
        <source>EQ Curve Controls</source>
        <translation>EQ カーブ</translation>
    </message>
    <message>
        <source>Filter Type</source>
        <translation>フィルタータイプ</translation>
    </message>
    <message>
        <source>Filter type</source>
        <translation>フィルタータイプ</translation>
    </message>
    <message>
        <source>Anti-Clockwise Parameters</source>
        <translation>左いっぱいの設定</translation>
    </message>
    <message>
        <source>Clockwise Parameters</source>
        <translation>右いっぱいの設定</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Q Factor</source>
        <translation>Q 値</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>Anti-Clockwise %1</source>
        <translation>左いっぱい %1</translation>
    </message>
    <message>
        <source>Clockwise %1</source>
        <translation>右いっぱい %1</translation>
    </message>
    <message>
        <source>Anti-clockwise</source>
        <translation>左いっぱい</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>右いっぱい</translation>
    </message>
</context>
<context>
    <name>hpm::DbScale</name>
    <message>
        <source>Level scale</source>
        <translation>レベル目盛り</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
</context>
<context>
    <name>hpm::DecibelSlider</name>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>%1 is held, beyond this slider&apos;s range of %2 to %3: the slider stands at its nearest end. Moving the slider replaces the value.</source>
        <translation>値は %1 で、このスライダーの範囲 %2 〜 %3 の外です: スライダーは近い端にあります。スライダーを動かすと値が置き換わります。</translation>
    </message>
    <message>
        <source>%1 is held, between this slider&apos;s steps of %2: the slider stands at the nearest step. Moving the slider replaces the value.</source>
        <translation>値は %1 で、このスライダーの刻み %2 の間です: スライダーは最も近い刻みにあります。スライダーを動かすと値が置き換わります。</translation>
    </message>
    <message>
        <source>%1, lowest</source>
        <translation>%1、最低</translation>
    </message>
    <message>
        <source>%1, highest</source>
        <translation>%1、最高</translation>
    </message>
</context>
<context>
    <name>hpm::DriverInstallFlow</name>
    <message>
        <source>USB Serial driver, ignore warnings please.</source>
        <translation>USB シリアルドライバー: 警告は無視してください。</translation>
    </message>
    <message>
        <source>Brief install will commence when you hit OK</source>
        <translation>OK を押すと短いインストールが始まります</translation>
    </message>
    <message>
        <source>USB Serial driver information install appears to have failed.</source>
        <translation>USB シリアルドライバー情報のインストールに失敗したようです。</translation>
    </message>
    <message>
        <source>Ignore this if preamp connects successfully</source>
        <translation>プリアンプが接続できればこれは無視してください</translation>
    </message>
</context>
<context>
    <name>hpm::EditHistory</name>
    <message>
        <source>Filter Type</source>
        <translation>フィルタータイプ</translation>
    </message>
</context>
<context>
    <name>hpm::EditorDialog</name>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>ユーザー(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Factory</source>
        <translation>工場(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Undo the last change on the Edit tab (Ctrl+Z)</source>
        <translation>編集タブの最後の変更を元に戻す (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z or Ctrl+Y)</source>
        <translation>やり直し (Ctrl+Shift+Z または Ctrl+Y)</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>元に戻す(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Changed since Apply</source>
        <translation>適用後に変更あり</translation>
    </message>
    <message>
        <source>Checking with the preamp…</source>
        <translation>プリアンプに確認中…</translation>
    </message>
    <message>
        <source>%1 as a bandwidth</source>
        <translation>帯域幅として %1</translation>
    </message>
    <message>
        <source>Level %1 Minimum</source>
        <translation>レベル %1 最小</translation>
    </message>
    <message>
        <source>Level %1 Maximum</source>
        <translation>レベル %1 最大</translation>
    </message>
    <message>
        <source>Filter Type</source>
        <translation>フィルタータイプ</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Q Factor</source>
        <translation>Q 値</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>Filter %1 at knob position %2: %3</source>
        <translation>フィルター %1 ノブ位置 %2: %3</translation>
    </message>
    <message>
        <source>Crossover %1 Frequency</source>
        <translation>クロスオーバー %1 周波数</translation>
    </message>
    <message>
        <source>Crossover %1 Q</source>
        <translation>クロスオーバー %1 Q</translation>
    </message>
    <message>
        <source>Virtual Centre</source>
        <translation>仮想センター</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>BW…</source>
        <extracomment>short for bandwidth, on a small button beside a Q box</extracomment>
        <translation>帯域…</translation>
    </message>
    <message>
        <source>Enter this Q as a bandwidth in octaves</source>
        <translation>この Q をオクターブ単位の帯域幅で入力</translation>
    </message>
</context>
<context>
    <name>hpm::InfoFrame</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Mixed Peak: -(infinity)dB</source>
        <translation>ミックスのピーク: -(無限大)dB</translation>
    </message>
    <message>
        <source>Output Peak: -(infinity)dB</source>
        <translation>出力のピーク: -(無限大)dB</translation>
    </message>
    <message>
        <source>Batttery: nV</source>
        <translation>バッテリー: nV</translation>
    </message>
    <message>
        <source>Audio Processing Peak Usage: x%</source>
        <translation>音声処理のピーク使用率: x%</translation>
    </message>
    <message>
        <source>Audio Memory Block Peak: n</source>
        <translation>音声メモリブロックのピーク: n</translation>
    </message>
</context>
<context>
    <name>hpm::LevelMeter</name>
    <message>
        <source>no signal</source>
        <translation>信号なし</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
</context>
<context>
    <name>hpm::LevelStrip</name>
    <message>
        <source>Live status</source>
        <translation>ライブ状態</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>ミックス</translation>
    </message>
    <message>
        <source>Mixed peak level</source>
        <translation>ミックスのピークレベル</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Output peak level</source>
        <translation>出力のピークレベル</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>Battery voltage</source>
        <translation>バッテリー電圧</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <translation>%1、%2、%3</translation>
    </message>
</context>
<context>
    <name>hpm::LibraryWindow</name>
    <message>
        <source>&amp;Name:</source>
        <translation>名前(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Guitar:</source>
        <translation>ギター(&amp;G):</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>メモ(&amp;O):</translation>
    </message>
    <message>
        <source>Profile Library</source>
        <translation>プロファイルライブラリ</translation>
    </message>
    <message>
        <source>Preamp profiles (*.pmprf)</source>
        <translation>プリアンプのプロファイル (*.pmprf)</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>プロファイルをエクスポート</translation>
    </message>
    <message>
        <source>Import Profiles</source>
        <translation>プロファイルをインポート</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>検索(&amp;S):</translation>
    </message>
    <message>
        <source>Search the library</source>
        <translation>ライブラリを検索</translation>
    </message>
    <message>
        <source>Library profiles</source>
        <translation>ライブラリのプロファイル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>ギター</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>変更日時</translation>
    </message>
    <message>
        <source>&amp;Add Preamp Profile…</source>
        <translation>プリアンプのプロファイルを追加(&amp;A)…</translation>
    </message>
    <message>
        <source>Add &amp;Factory Profile…</source>
        <translation>工場プロファイルを追加(&amp;F)…</translation>
    </message>
    <message>
        <source>&amp;Import Files…</source>
        <translation>ファイルをインポート(&amp;I)…</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>エクスポート(&amp;X)…</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>名前を変更(&amp;N)…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Response curves</source>
        <translation>周波数特性</translation>
    </message>
    <message>
        <source>&amp;Mix</source>
        <translation>ミックス(&amp;M)</translation>
    </message>
    <message>
        <source>Mix response</source>
        <translation>ミックスの周波数特性</translation>
    </message>
    <message>
        <source>T&amp;one</source>
        <translation>トーン(&amp;O)</translation>
    </message>
    <message>
        <source>Tone response</source>
        <translation>トーンの周波数特性</translation>
    </message>
    <message>
        <source>EQ C&amp;urve</source>
        <translation>EQ カーブ(&amp;U)</translation>
    </message>
    <message>
        <source>EQ curve response</source>
        <translation>EQ カーブの周波数特性</translation>
    </message>
    <message>
        <source>&amp;Values:</source>
        <translation>値(&amp;V):</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Compare &amp;with:</source>
        <translation>比較対象(&amp;W):</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>比較対象</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>比較(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Try on the Preamp</source>
        <translation>プリアンプで試す(&amp;T)</translation>
    </message>
    <message>
        <source>Store history</source>
        <translation>保存履歴</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Replaced by</source>
        <translation>置き換えたもの</translation>
    </message>
    <message>
        <source>&amp;Put Back</source>
        <translation>元に戻す(&amp;P)</translation>
    </message>
    <message>
        <source>Store this snapshot in the preamp again; what the preamp holds now is kept in the history first</source>
        <translation>このスナップショットを再びプリアンプに保存します。現在の内容は先に履歴に残します</translation>
    </message>
    <message>
        <source>Name as &amp;Entry…</source>
        <translation>項目として名前を付ける(&amp;E)…</translation>
    </message>
    <message>
        <source>Keep this snapshot as a library profile of its own</source>
        <translation>このスナップショットを独立したライブラリのプロファイルとして保持</translation>
    </message>
    <message>
        <source>Library or history</source>
        <translation>ライブラリまたは履歴</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>ライブラリ(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>履歴(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>保持(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>A/B (F&amp;5)</source>
        <translation>A/B (F&amp;5)</translation>
    </message>
    <message>
        <source>Store the tried profile as the preamp&apos;s user profile</source>
        <translation>試しているプロファイルをプリアンプのユーザープロファイルとして保存</translation>
    </message>
    <message>
        <source>Play the stored user profile again and end trying</source>
        <translation>保存済みのユーザープロファイルに戻して試用を終える</translation>
    </message>
    <message>
        <source>Switch between the tried and the stored profile (F5)</source>
        <translation>試用中と保存済みのプロファイルを切り替え (F5)</translation>
    </message>
    <message>
        <source>Library message</source>
        <translation>ライブラリのメッセージ</translation>
    </message>
    <message>
        <source>The preamp went away while &quot;%1&quot; was being stored: until it is switched off it may play part of it, and it has kept either its previous user profile or all of &quot;%1&quot;.</source>
        <translation>「%1」の保存中にプリアンプが切断されました: 電源を切るまでその一部で鳴る可能性があり、保持しているのは以前のユーザープロファイルか「%1」全体のどちらかです。</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>破損</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>読めません</translation>
    </message>
    <message>
        <source>not a profile</source>
        <translation>プロファイルではありません</translation>
    </message>
    <message>
        <source>%1 (file %2)</source>
        <translation>%1 (ファイル %2)</translation>
    </message>
    <message>
        <source>%1 (other model)</source>
        <translation>%1 (別モデル)</translation>
    </message>
    <message>
        <source>The library is empty. Add the preamp&apos;s profile or import profile files.</source>
        <translation>ライブラリは空です。プリアンプのプロファイルを追加するか、プロファイルファイルをインポートしてください。</translation>
    </message>
    <message>
        <source>No profile selected.</source>
        <translation>プロファイルが選ばれていません。</translation>
    </message>
    <message>
        <source>A profile for the %1 model; this preamp is %2.</source>
        <translation>%1 モデル用のプロファイルです。このプリアンプは %2 です。</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>メモ: %1</translation>
    </message>
    <message>
        <source>Bridge, clockwise</source>
        <translation>ブリッジ、右いっぱい</translation>
    </message>
    <message>
        <source>Face, clockwise</source>
        <translation>フェイス、右いっぱい</translation>
    </message>
    <message>
        <source>All at max</source>
        <translation>すべて最大</translation>
    </message>
    <message>
        <source>All at min</source>
        <translation>すべて最小</translation>
    </message>
    <message>
        <source>Anti-clockwise</source>
        <translation>左いっぱい</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>右いっぱい</translation>
    </message>
    <message>
        <source>The preamp&apos;s user profile</source>
        <translation>プリアンプのユーザープロファイル</translation>
    </message>
    <message>
        <source>The preamp&apos;s factory profile</source>
        <translation>プリアンプの工場プロファイル</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>工場</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>No store has replaced anything yet. Before every store, what the preamp held is kept here.</source>
        <translation>まだ保存で置き換えられたものはありません。保存のたびに、プリアンプにあった内容をここに残します。</translation>
    </message>
    <message>
        <source>No snapshot selected.</source>
        <translation>スナップショットが選ばれていません。</translation>
    </message>
    <message>
        <source>What the %1 profile held before %2, %3</source>
        <translation>%2 の前の%1プロファイルの内容、%3</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>工場</translation>
    </message>
    <message>
        <source>user</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Store the %1 profile as it was before %2 (%3)? What the preamp holds now is kept in the history first.</source>
        <translation>%1プロファイルを %2 の前の状態 (%3) に保存しますか? 現在の内容は先に履歴に残します。</translation>
    </message>
    <message>
        <source>Putting back the %1 profile of %2…</source>
        <translation>%2 の%1プロファイルを元に戻しています…</translation>
    </message>
    <message>
        <source>Name the Snapshot</source>
        <translation>スナップショットに名前を付ける</translation>
    </message>
    <message>
        <source>&quot;%1&quot; added to the library.</source>
        <translation>「%1」をライブラリに追加しました。</translation>
    </message>
    <message>
        <source>Switch the preamp to its user profile first</source>
        <translation>先にプリアンプをユーザープロファイルに切り替えてください</translation>
    </message>
    <message>
        <source>Add the Factory Profile</source>
        <translation>工場プロファイルを追加</translation>
    </message>
    <message>
        <source>Add the Preamp&apos;s Profile</source>
        <translation>プリアンプのプロファイルを追加</translation>
    </message>
    <message>
        <source>Imported: %1.</source>
        <translation>インポートしました: %1。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exported to %2.</source>
        <translation>「%1」を %2 にエクスポートしました。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed.</source>
        <translation>「%1」を変更しました。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>「%1」は「%2」になりました。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from the library?</source>
        <translation>「%1」をライブラリから削除しますか?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; moved to the trash (%2).</source>
        <translation>「%1」をごみ箱へ移しました (%2)。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; deleted: the trash could not take it (%2).</source>
        <translation>「%1」を削除しました: ごみ箱に移せませんでした (%2)。</translation>
    </message>
    <message>
        <source>the snapshot of %1</source>
        <translation>%1 のスナップショット</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and %2 sound the same.</source>
        <translation>「%1」と %2 は同じ音です。</translation>
    </message>
    <message>
        <source>Model %1 → %2</source>
        <translation>モデル %1 → %2</translation>
    </message>
    <message>
        <source>Solid: &quot;%1&quot;; dashed: %2.</source>
        <translation>実線:「%1」、破線: %2。</translation>
    </message>
    <message>
        <source>Other Model</source>
        <translation>別モデル</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a profile for the %2 model; this preamp is %3. Its bridge+face and microphone settings are left as the preamp has them. %4 it anyway?</source>
        <translation>「%1」は %2 モデル用のプロファイルです。このプリアンプは %3 です。ブリッジ+フェイスとマイクの設定はプリアンプの現在の値のままになります。それでも%4しますか?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the library.</source>
        <translation>「%1」はもうライブラリにありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed in the library; it is shown as it is now.</source>
        <translation>「%1」はライブラリで変更されました。現在の内容で表示します。</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>試す</translation>
    </message>
    <message>
        <source>Trying &quot;%1&quot; (A). The stored profile is unchanged.</source>
        <translation>「%1」を試しています (A)。保存済みのプロファイルは変わっていません。</translation>
    </message>
    <message>
        <source>Playing the stored profile (B) while trying &quot;%1&quot;.</source>
        <translation>「%1」の試用中に保存済みのプロファイル (B) を鳴らしています。</translation>
    </message>
    <message>
        <source>The preamp cannot try a profile now.</source>
        <translation>プリアンプは今プロファイルを試せません。</translation>
    </message>
    <message>
        <source>Trying &quot;%1&quot; ended so that the editor shows what the preamp plays: the stored user profile.</source>
        <translation>エディターがプリアンプの鳴らしている内容 (保存済みのユーザープロファイル) を表示するよう、「%1」の試用を終えました。</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not stored.</source>
        <translation>「%1」は保存されませんでした。</translation>
    </message>
    <message>
        <source>Set list:</source>
        <translation>セットリスト:</translation>
    </message>
    <message>
        <source>Set list</source>
        <translation>セットリスト</translation>
    </message>
    <message>
        <source>On Sta&amp;ge…</source>
        <translation>ステージ(&amp;G)…</translation>
    </message>
    <message>
        <source>Show the set list full screen and switch its songs with a pedal or the keyboard; nothing is stored</source>
        <translation>セットリストを全画面で表示し、ペダルかキーボードで曲を切り替える。何も保存しない</translation>
    </message>
    <message>
        <source>No set list yet: harlowe-preamp setlist create makes one</source>
        <translation>セットリストはまだありません: harlowe-preamp setlist create で作成できます</translation>
    </message>
    <message numerus="yes">
        <source>%n field differs, &quot;%1&quot; → %2:</source>
        <translation>
            <numerusform>%n 項目が異なります、「%1」→ %2:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields differ, &quot;%1&quot; → %2:</source>
        <translation>
            <numerusform>%n 項目が異なります、「%1」→ %2:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change sent; nothing is stored until Keep.</source>
        <translation>
            <numerusform>%n 件の変更を送りました。保持するまで何も保存されません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes sent; nothing is stored until Keep.</source>
        <translation>
            <numerusform>%n 件の変更を送りました。保持するまで何も保存されません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change sent.</source>
        <translation>
            <numerusform>%n 件の変更を送りました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes sent.</source>
        <translation>
            <numerusform>%n 件の変更を送りました。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a store&apos;s day and time in the history: &quot;Today, 14:05&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n snapshot</source>
        <translation>
            <numerusform>%n 件のスナップショット</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n snapshots</source>
        <translation>
            <numerusform>%n 件のスナップショット</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>hpm::MainWindow</name>
    <message>
        <source>Harlowe Digital Preamp Manager</source>
        <translation>Harlowe Digital Preamp Manager</translation>
    </message>
    <message>
        <source>Undo store</source>
        <translation>保存を取り消す</translation>
    </message>
    <message>
        <source>Put back what the preamp held before the last store (Ctrl+Alt+Z)</source>
        <translation>最後の保存の前にプリアンプにあった内容に戻す (Ctrl+Alt+Z)</translation>
    </message>
    <message>
        <source>Puts back what the preamp held before the last store. Ctrl+Alt+Z</source>
        <translation>最後の保存の前にプリアンプにあった内容に戻します。Ctrl+Alt+Z</translation>
    </message>
    <message>
        <source>Not stored</source>
        <translation>保存されていません</translation>
    </message>
    <message>
        <source>The last store was interrupted: the preamp may hold what %1 sent to its %2 profile, or what it held before. What it held before is kept in the library&apos;s history (%3); Put Back there brings it back.</source>
        <translation>最後の保存が中断されました: プリアンプの%2プロファイルには %1 が送った内容か、以前の内容が入っている可能性があります。以前の内容はライブラリの履歴 (%3) に残っており、そこで「元に戻す」を使うと戻せます。</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>工場</translation>
    </message>
    <message>
        <source>user</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>An unfinished store</source>
        <translation>未完了の保存</translation>
    </message>
    <message>
        <source>Switch back to user profile please (Click&#xa0;Here)</source>
        <translation>ユーザープロファイルに戻してください (ここを&#xa0;クリック)</translation>
    </message>
    <message>
        <source>Click here to adjust Midrange Curve parameters</source>
        <translation>ここをクリックしてミドルカーブを調整</translation>
    </message>
    <message>
        <source>Click here to adjust Bridge+Face/Microphone mix parameters.</source>
        <translation>ここをクリックしてブリッジ+フェイス/マイクのミックスを調整。</translation>
    </message>
    <message>
        <source>Connected: %1. Opens the menu: profiles, traffic, exit</source>
        <translation>接続中: %1。メニューを開く: プロファイル、通信、終了</translation>
    </message>
    <message>
        <source>Opens the menu: profiles, traffic, exit</source>
        <translation>メニューを開く: プロファイル、通信、終了</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>プログラム:</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>設定:</translation>
    </message>
    <message>
        <source>Driver folder:</source>
        <translation>ドライバーフォルダー:</translation>
    </message>
    <message>
        <source>Licence and changes:</source>
        <translation>ライセンスと変更履歴:</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>バージョン不明</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Finds the Harlowe digital preamp on its USB serial port and edits its profiles.</source>
        <translation>USB シリアルポート上の Harlowe デジタルプリアンプを見つけ、そのプロファイルを編集します。</translation>
    </message>
    <message>
        <source>Copyright 2026 The Harlowe Digital Preamp Manager developers. Free software under the GNU General Public License, version 3 or (at your option) any later version; it comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Copyright 2026 The Harlowe Digital Preamp Manager developers. GNU 一般公衆利用許諾書バージョン 3 または (お好みで) それ以降のバージョンによるフリーソフトウェアです。一切の保証はありません。</translation>
    </message>
    <message>
        <source>About Harlowe Digital Preamp Manager</source>
        <translation>Harlowe Digital Preamp Manager について</translation>
    </message>
    <message>
        <source>On Stage</source>
        <translation>ステージ</translation>
    </message>
    <message>
        <source>The library has no set list yet. Make one with &quot;harlowe-preamp setlist create NAME&quot;.</source>
        <translation>ライブラリにはまだセットリストがありません。「harlowe-preamp setlist create NAME」で作成してください。</translation>
    </message>
    <message>
        <source>&amp;Set list:</source>
        <translation>セットリスト(&amp;S):</translation>
    </message>
    <message>
        <source>The stage view closed and &quot;%1&quot; stopped so that the editor shows what the preamp plays: the stored user profile.</source>
        <translation>エディターがプリアンプの鳴らしている内容 (保存済みのユーザープロファイル) を表示するよう、ステージビューを閉じて「%1」を止めました。</translation>
    </message>
</context>
<context>
    <name>hpm::MidiChoiceDialog</name>
    <message>
        <source>MIDI Program Change</source>
        <translation>MIDI プログラムチェンジ</translation>
    </message>
    <message>
        <source>A MIDI foot controller or another program can switch the songs: Program Change with the first song&apos;s number picks song 1, the next number song 2, and so on.</source>
        <translation>MIDI フットコントローラーや他のプログラムで曲を切り替えられます。最初の曲の番号のプログラムチェンジで曲 1、次の番号で曲 2、以下同様に選ばれます。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (not found now)</source>
        <translation>%1 (現在見つかりません)</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>すべてのチャンネル</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>チャンネル %1</translation>
    </message>
    <message>
        <source>The Program Change number, as sent (0 to 127), that picks the first song.</source>
        <translation>最初の曲を選ぶプログラムチェンジ番号 (送信される値、0～127)。</translation>
    </message>
    <message>
        <source>MIDI &amp;input:</source>
        <translation>MIDI 入力(&amp;I):</translation>
    </message>
    <message>
        <source>&amp;Channel:</source>
        <translation>チャンネル(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Program for song 1:</source>
        <translation>曲 1 のプログラム(&amp;P):</translation>
    </message>
</context>
<context>
    <name>hpm::MidiProgramInput</name>
    <message>
        <source>MIDI (the ALSA sequencer) is not available here: %1</source>
        <translation>MIDI (ALSA シーケンサー) はここでは使えません: %1</translation>
    </message>
    <message>
        <source>MIDI input could not be set up: %1</source>
        <translation>MIDI 入力を準備できませんでした: %1</translation>
    </message>
    <message>
        <source>There is no MIDI source &quot;%1&quot;.</source>
        <translation>MIDI ソース「%1」はありません。</translation>
    </message>
    <message>
        <source>MIDI source &quot;%1&quot; cannot be heard: %2</source>
        <translation>MIDI ソース「%1」を受信できません: %2</translation>
    </message>
    <message>
        <source>MIDI input is not built into the program on this system.</source>
        <translation>このシステムでは、プログラムに MIDI 入力が組み込まれていません。</translation>
    </message>
</context>
<context>
    <name>hpm::MixEditor</name>
    <message>
        <source>Bridge/Face Mix Controls</source>
        <translation>ブリッジ/フェイス ミックス</translation>
    </message>
    <message>
        <source>Ctr-Clockwise (Favors Bridge)</source>
        <translation>左いっぱい (ブリッジ寄り)</translation>
    </message>
    <message>
        <source>Clockwise (Favors Face)</source>
        <translation>右いっぱい (フェイス寄り)</translation>
    </message>
    <message>
        <source>Bridge Parameters (Intention: Bridge louder)</source>
        <translation>ブリッジの設定 (意図: ブリッジを大きく)</translation>
    </message>
    <message>
        <source>Face Parameters (Intention: Face quieter)</source>
        <translation>フェイスの設定 (意図: フェイスを小さく)</translation>
    </message>
    <message>
        <source>Bridge Parameters (Intention: Bridge quieter)</source>
        <translation>ブリッジの設定 (意図: ブリッジを小さく)</translation>
    </message>
    <message>
        <source>Face Parameters (Intention: Face louder)</source>
        <translation>フェイスの設定 (意図: フェイスを大きく)</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>ブリッジ</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>the soundboard pickup (on the guitar&apos;s face, the top), not a human face</extracomment>
        <translation>フェイス</translation>
    </message>
    <message>
        <source>Bridge+Face/Microphone Mix Controls</source>
        <translation>ブリッジ+フェイス/マイク ミックス</translation>
    </message>
    <message>
        <source>Ctr-Clockwise (Favors Br/Fa)</source>
        <translation>左いっぱい (ブリッジ/フェイス寄り)</translation>
    </message>
    <message>
        <source>Clockwise (Favors Mic)</source>
        <translation>右いっぱい (マイク寄り)</translation>
    </message>
    <message>
        <source>Bridge/Face Parameters (Intention: Bridge/Face louder)</source>
        <translation>ブリッジ/フェイスの設定 (意図: ブリッジ/フェイスを大きく)</translation>
    </message>
    <message>
        <source>Mic Parameters (Intention: Mic quieter)</source>
        <translation>マイクの設定 (意図: マイクを小さく)</translation>
    </message>
    <message>
        <source>Bridge/Face Parameters (Intention: Bridge/Face quieter)</source>
        <translation>ブリッジ/フェイスの設定 (意図: ブリッジ/フェイスを小さく)</translation>
    </message>
    <message>
        <source>Mic Parameters (Intention: Mic louder)</source>
        <translation>マイクの設定 (意図: マイクを大きく)</translation>
    </message>
    <message>
        <source>Bridge/Face</source>
        <translation>ブリッジ/フェイス</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Filter Type</source>
        <translation>フィルタータイプ</translation>
    </message>
    <message>
        <source>%1 Level, %2</source>
        <translation>%1 レベル、%2</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Q Factor</source>
        <translation>Q 値</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%1 %2、%3</translation>
    </message>
    <message>
        <source>%1 filter type</source>
        <translation>%1 フィルタータイプ</translation>
    </message>
</context>
<context>
    <name>hpm::PlateView</name>
    <message>
        <source>Click here for a popup menu</source>
        <translation>ここをクリックしてメニューを表示</translation>
    </message>
    <message>
        <source>USB socket</source>
        <translation>USB 端子</translation>
    </message>
    <message>
        <source>Opens the menu: profiles, traffic, exit</source>
        <translation>メニューを開く: プロファイル、通信、終了</translation>
    </message>
    <message>
        <source>Click here to adjust Bridge/Face Mix parameters</source>
        <translation>ここをクリックしてブリッジ/フェイス ミックスを調整</translation>
    </message>
    <message>
        <source>Bridge/Face mix</source>
        <translation>ブリッジ/フェイス ミックス</translation>
    </message>
    <message>
        <source>Opens the Bridge/Face mix editor</source>
        <translation>ブリッジ/フェイス ミックスのエディターを開く</translation>
    </message>
    <message>
        <source>Hover here to see Information</source>
        <translation>ここにマウスを置くと情報を表示</translation>
    </message>
    <message>
        <source>Status light</source>
        <translation>ステータスランプ</translation>
    </message>
    <message>
        <source>Peak levels and battery</source>
        <translation>ピークレベルとバッテリー</translation>
    </message>
    <message>
        <source>Click here to adjust Volume Control parameters.</source>
        <translation>ここをクリックしてボリュームを調整。</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ボリューム</translation>
    </message>
    <message>
        <source>Opens the Volume editor</source>
        <translation>ボリュームのエディターを開く</translation>
    </message>
    <message>
        <source>Click here to adjust &lt;THIS&gt; parameters</source>
        <translation>ここをクリックして &lt;THIS&gt; を調整</translation>
    </message>
    <message>
        <source>Midrange curve</source>
        <translation>ミドルカーブ</translation>
    </message>
    <message>
        <source>Opens the Midrange curve editor</source>
        <translation>ミドルカーブのエディターを開く</translation>
    </message>
    <message>
        <source>Click here to adjust Tone Control parameters</source>
        <translation>ここをクリックしてトーンを調整</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>トーン</translation>
    </message>
    <message>
        <source>Opens the Tone editor</source>
        <translation>トーンのエディターを開く</translation>
    </message>
    <message>
        <source>Peak levels and battery: %1</source>
        <translation>ピークレベルとバッテリー: %1</translation>
    </message>
    <message>
        <source>Bridge+Face/Microphone mix</source>
        <translation>ブリッジ+フェイス/マイク ミックス</translation>
    </message>
    <message>
        <source>Opens the %1 editor</source>
        <translation>%1 のエディターを開く</translation>
    </message>
</context>
<context>
    <name>hpm::PreampConnection</name>
    <message>
        <source>the preamp is not connected</source>
        <translation>プリアンプが接続されていません</translation>
    </message>
    <message>
        <source>the preamp is being read back already</source>
        <translation>プリアンプはすでに読み戻し中です</translation>
    </message>
    <message>
        <source>its answers were cut short or out of range</source>
        <translation>応答が途中で切れたか範囲外でした</translation>
    </message>
    <message>
        <source>the preamp went away while it was read back</source>
        <translation>読み戻しの途中でプリアンプとの接続が切れました</translation>
    </message>
    <message>
        <source>the preamp did not finish answering within %1 s</source>
        <translation>プリアンプが%1秒以内に応答を終えませんでした</translation>
    </message>
</context>
<context>
    <name>hpm::ProfileCommands</name>
    <message>
        <source>The profile could not be saved to
%1

%2</source>
        <translation>プロファイルを保存できませんでした:
%1

%2</translation>
    </message>
    <message>
        <source>The profile could not be loaded from
%1

%2</source>
        <translation>プロファイルを読み込めませんでした:
%1

%2</translation>
    </message>
    <message>
        <source>Preamp profiles|*.pmprf</source>
        <translation>プリアンプのプロファイル|*.pmprf</translation>
    </message>
</context>
<context>
    <name>hpm::ProfileTrial</name>
    <message>
        <source>&quot;%1&quot; is now the preamp&apos;s user profile.</source>
        <translation>「%1」がプリアンプのユーザープロファイルになりました。</translation>
    </message>
    <message>
        <source>Back to the stored user profile; &quot;%1&quot; was not stored.</source>
        <translation>保存済みのユーザープロファイルに戻りました。「%1」は保存されていません。</translation>
    </message>
    <message>
        <source>The preamp was disconnected while trying &quot;%1&quot;. Nothing was stored: the preamp&apos;s user profile is as it was, and it plays it again when it is switched on.</source>
        <translation>「%1」の試用中にプリアンプが切断されました。何も保存されていません: ユーザープロファイルは元のままで、電源を入れると再びそれで鳴ります。</translation>
    </message>
    <message>
        <source>Trying &quot;%1&quot; ended: the stored user profile plays again and was not changed.</source>
        <translation>「%1」の試用を終えました: 保存済みのユーザープロファイルが再び鳴り、変更はありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not stored.</source>
        <translation>「%1」は保存されませんでした。</translation>
    </message>
</context>
<context>
    <name>hpm::QFactorDialog</name>
    <message>
        <source>Q &lt;--&gt; Bandwidth </source>
        <translation>Q &lt;--&gt; 帯域幅 </translation>
    </message>
    <message>
        <source>Enter a new value for Q in Octaves (bandwidth) or enter Q values to see BW</source>
        <translation>Q の新しい値をオクターブ (帯域幅) で入力するか、Q 値を入力して帯域幅を確認</translation>
    </message>
    <message>
        <source>BW/Bandwidth:</source>
        <translation>帯域幅:</translation>
    </message>
    <message>
        <source>Q Factor:</source>
        <translation>Q 値:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Q from %1 to %2 (a bandwidth of %3 to %4 octaves)</source>
        <translation>Q は %1 〜 %2 (帯域幅 %3 〜 %4 オクターブ)</translation>
    </message>
    <message>
        <source>Q factor is invalid</source>
        <translation>Q 値が正しくありません</translation>
    </message>
    <message>
        <source>Do you want to cancel editing this item?</source>
        <translation>この項目の編集をキャンセルしますか?</translation>
    </message>
</context>
<context>
    <name>hpm::ReadBackProgress</name>
    <message>
        <source>Reading %1 profile  %2 / %3</source>
        <translation>%1プロファイルを読み込み中  %2 / %3</translation>
    </message>
    <message>
        <source>user</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>工場</translation>
    </message>
</context>
<context>
    <name>hpm::ResponsePlot</name>
    <message>
        <source>Frequency response</source>
        <translation>周波数特性</translation>
    </message>
</context>
<context>
    <name>hpm::SerialLink</name>
    <message>
        <source>Scanning Port %1</source>
        <extracomment>%1 is the port&apos;s number in the scan; dots that count the attempts follow</extracomment>
        <translation>ポート %1 を検索中</translation>
    </message>
    <message>
        <source>Connected: </source>
        <extracomment>the preamp&apos;s own model text follows, as the preamp sends it</extracomment>
        <translation>接続中: </translation>
    </message>
</context>
<context>
    <name>hpm::SocketMenu</name>
    <message>
        <source>USB socket</source>
        <translation>USB 端子</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>プロファイルを読み込む</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>プロファイルを保存</translation>
    </message>
    <message>
        <source>Load Factory Profile</source>
        <translation>工場プロファイルを読み込む</translation>
    </message>
    <message>
        <source>Save Factory Profile</source>
        <translation>工場プロファイルを保存</translation>
    </message>
    <message>
        <source>Profile Library…</source>
        <translation>プロファイルライブラリ…</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>プログラムを終了</translation>
    </message>
    <message>
        <source>Show Traffic…</source>
        <translation>通信を表示…</translation>
    </message>
    <message>
        <source>About Harlowe Digital Preamp Manager…</source>
        <translation>Harlowe Digital Preamp Manager について…</translation>
    </message>
    <message>
        <source>Set List on Stage…</source>
        <translation>ステージでセットリスト…</translation>
    </message>
</context>
<context>
    <name>hpm::StageWindow</name>
    <message>
        <source>On Stage: %1</source>
        <translation>ステージ: %1</translation>
    </message>
    <message>
        <source>Song %1 of %2: %3.</source>
        <translation>%2 曲中 %1 曲目: %3。</translation>
    </message>
    <message>
        <source>Missing: %1.</source>
        <translation>見つかりません: %1。</translation>
    </message>
    <message>
        <source>The preamp is disconnected. The song is sent again when it is back.</source>
        <translation>プリアンプが切断されました。戻ると曲を再送します。</translation>
    </message>
    <message>
        <source>The preamp is back; reading it.</source>
        <translation>プリアンプが戻りました。読み込んでいます。</translation>
    </message>
    <message>
        <source>Set list</source>
        <translation>セットリスト</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>Battery warning</source>
        <translation>バッテリー警告</translation>
    </message>
    <message>
        <source>Preamp disconnected</source>
        <translation>プリアンプ切断</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切り替え</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Previous song</source>
        <translation>前の曲</translation>
    </message>
    <message>
        <source>Next song</source>
        <translation>次の曲</translation>
    </message>
    <message>
        <source>Song number typed</source>
        <translation>入力した曲番号</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>%1 — no songs</source>
        <translation>%1 — 曲なし</translation>
    </message>
    <message>
        <source>This set list has no songs.</source>
        <translation>このセットリストには曲がありません。</translation>
    </message>
    <message>
        <source>%1 — song %2 of %3</source>
        <translation>%1 — %3 曲中 %2 曲目</translation>
    </message>
    <message>
        <source>Song %1: %2</source>
        <translation>曲 %1: %2</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>メモなし</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>メモ: %1</translation>
    </message>
    <message>
        <source>◀ %1</source>
        <translation>◀ %1</translation>
    </message>
    <message>
        <source>First song</source>
        <translation>最初の曲</translation>
    </message>
    <message>
        <source>Previous song: %1</source>
        <translation>前の曲: %1</translation>
    </message>
    <message>
        <source>%1 ▶</source>
        <translation>%1 ▶</translation>
    </message>
    <message>
        <source>Last song</source>
        <translation>最後の曲</translation>
    </message>
    <message>
        <source>Next song: %1</source>
        <translation>次の曲: %1</translation>
    </message>
    <message>
        <source>Not sent: no preamp</source>
        <translation>未送信: プリアンプがありません</translation>
    </message>
    <message>
        <source>No preamp</source>
        <translation>プリアンプなし</translation>
    </message>
    <message>
        <source>The preamp is back: reading it, then the song is sent again</source>
        <translation>プリアンプが戻りました: 読み込んでから曲を再送します</translation>
    </message>
    <message>
        <source>Reading the preamp…</source>
        <translation>プリアンプを読み込み中…</translation>
    </message>
    <message>
        <source>Sending to the preamp…</source>
        <translation>プリアンプに送信中…</translation>
    </message>
    <message>
        <source>✔ Playing: the preamp has taken it</source>
        <translation>✔ 鳴っています: プリアンプが受け取りました</translation>
    </message>
    <message>
        <source>Missing (%1): the preamp goes on with what it played</source>
        <translation>見つかりません (%1): プリアンプはそれまでの音のままです</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>接続中: %1</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>接続: %1</translation>
    </message>
    <message>
        <source>Plug it in again: the song is sent again by itself.</source>
        <translation>もう一度接続してください: 曲は自動で再送されます。</translation>
    </message>
    <message>
        <source>Battery low: %1 V — change it</source>
        <translation>バッテリー残量低下: %1 V — 交換してください</translation>
    </message>
    <message>
        <source>Go to song %1 — Enter</source>
        <translation>曲 %1 へ — Enter</translation>
    </message>
    <message>
        <source>Leave the Stage View</source>
        <translation>ステージ表示を終了</translation>
    </message>
    <message>
        <source>Leave the stage view? The preamp goes on playing &quot;%1&quot; until it is switched off; what it stores is unchanged.</source>
        <translation>ステージ表示を終了しますか? プリアンプは電源を切るまで「%1」を鳴らし続けます。保存されている内容は変わりません。</translation>
    </message>
    <message numerus="yes">
        <source>There is no song %1; the set list has %n song.</source>
        <translation>
            <numerusform>曲 %1 はありません。セットリストの曲は %n 曲です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There is no song %1; the set list has %n songs.</source>
        <translation>
            <numerusform>曲 %1 はありません。セットリストの曲は %n 曲です。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 went away</source>
        <translation>%1 が見つからなくなりました</translation>
    </message>
    <message>
        <source>The MIDI input went away; the keys go on working.</source>
        <translation>MIDI 入力がなくなりました。キー操作はそのまま使えます。</translation>
    </message>
    <message>
        <source>MIDI: %1</source>
        <translation>MIDI: %1</translation>
    </message>
    <message>
        <source>MIDI: off (M to choose an input)</source>
        <translation>MIDI: オフ (M で入力を選択)</translation>
    </message>
    <message>
        <source>MIDI: %1, all channels, program %2 is song 1</source>
        <translation>MIDI: %1、すべてのチャンネル、プログラム %2 が曲 1</translation>
    </message>
    <message>
        <source>MIDI: %1, channel %2, program %3 is song 1</source>
        <translation>MIDI: %1、チャンネル %2、プログラム %3 が曲 1</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>MIDI 入力</translation>
    </message>
    <message>
        <source>Next: Page Down, Left, Space, Enter · Previous: Page Up, Right · First: Home · A song: its number, then Enter · MIDI: M · Leave: Esc</source>
        <translation>次: PageDown、←、Space、Enter · 前: PageUp、→ · 最初: Home · 曲を選ぶ: 番号、続けて Enter · MIDI: M · 終了: Esc</translation>
    </message>
    <message>
        <source>Next: Page Down, Right, Space, Enter · Previous: Page Up, Left · First: Home · A song: its number, then Enter · MIDI: M · Leave: Esc</source>
        <translation>次: PageDown、→、Space、Enter · 前: PageUp、← · 最初: Home · 曲を選ぶ: 番号、続けて Enter · MIDI: M · 終了: Esc</translation>
    </message>
</context>
<context>
    <name>hpm::StatusGauge</name>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>no signal</source>
        <translation>信号なし</translation>
    </message>
</context>
<context>
    <name>hpm::StoreCause</name>
    <message>
        <source>Apply in %1</source>
        <extracomment>%1 is the editor&apos;s title, &quot;Tone Controls&quot;</extracomment>
        <translation>%1 で適用</translation>
    </message>
    <message>
        <source>Load Profile %1</source>
        <extracomment>%1 is a profile file&apos;s name</extracomment>
        <translation>プロファイルを読み込む %1</translation>
    </message>
    <message>
        <source>Load Factory Profile %1</source>
        <translation>工場プロファイルを読み込む %1</translation>
    </message>
    <message>
        <source>Keep &quot;%1&quot;</source>
        <extracomment>%1 is a library profile&apos;s name</extracomment>
        <translation>「%1」を保持</translation>
    </message>
    <message>
        <source>restore from the command line</source>
        <translation>コマンドラインからの復元</translation>
    </message>
    <message>
        <source>restore of %1 from the command line</source>
        <translation>コマンドラインからの %1 の復元</translation>
    </message>
    <message>
        <source>Put Back of the snapshot of %1</source>
        <extracomment>%1 says when the snapshot that was put back was taken</extracomment>
        <translation>%1 のスナップショットを元に戻す</translation>
    </message>
</context>
<context>
    <name>hpm::ToneEditor</name>
    <message>
        <source>Tone Controls</source>
        <translation>トーン</translation>
    </message>
    <message>
        <source>Bass Control</source>
        <translation>ベース</translation>
    </message>
    <message>
        <source>Bass to Midrange Xover</source>
        <translation>ベース/ミドル クロスオーバー</translation>
    </message>
    <message>
        <source>Midrange Control</source>
        <translation>ミドル</translation>
    </message>
    <message>
        <source>Treble Control</source>
        <translation>トレブル</translation>
    </message>
    <message>
        <source>Midrange to Treble Xover</source>
        <translation>ミドル/トレブル クロスオーバー</translation>
    </message>
    <message>
        <source>Bass Min</source>
        <translation>ベース最小</translation>
    </message>
    <message>
        <source>Bass Max</source>
        <translation>ベース最大</translation>
    </message>
    <message>
        <source>Minimum</source>
        <extracomment>the bottom of a tone knob&apos;s range: the level with the knob turned fully down</extracomment>
        <translation>最小</translation>
    </message>
    <message>
        <source>Maximum</source>
        <extracomment>the top of a tone knob&apos;s range: the level with the knob turned fully up</extracomment>
        <translation>最大</translation>
    </message>
    <message>
        <source>Levels of the bands with the tone controls at their maximum; the totals are estimated</source>
        <translation>トーンを最大にしたときの各帯域のレベル。合計は推定値です</translation>
    </message>
    <message>
        <source>Bass Minimum</source>
        <translation>ベース最小</translation>
    </message>
    <message>
        <source>Bass Maximum</source>
        <translation>ベース最大</translation>
    </message>
    <message>
        <source>Midrange Minimum</source>
        <translation>ミドル最小</translation>
    </message>
    <message>
        <source>Midrange Maximum</source>
        <translation>ミドル最大</translation>
    </message>
    <message>
        <source>Treble Minimum</source>
        <translation>トレブル最小</translation>
    </message>
    <message>
        <source>Treble Maximum</source>
        <translation>トレブル最大</translation>
    </message>
    <message>
        <source>Bass to Midrange Xover Frequency</source>
        <translation>ベース/ミドル クロスオーバー周波数</translation>
    </message>
    <message>
        <source>Bass to Midrange Xover Q</source>
        <translation>ベース/ミドル クロスオーバー Q</translation>
    </message>
    <message>
        <source>Midrange to Treble Xover Frequency</source>
        <translation>ミドル/トレブル クロスオーバー周波数</translation>
    </message>
    <message>
        <source>Midrange to Treble Xover Q</source>
        <translation>ミドル/トレブル クロスオーバー Q</translation>
    </message>
    <message>
        <source>An estimate: the power sum of the three bands. It is not quite flat even at equal levels, and the preamp&apos;s summed signal can differ from it by up to about 20 dB near the crossovers, as the bands&apos; phases add up.</source>
        <translation>推定値: 三つの帯域のパワーの和です。レベルが等しくても完全には平坦にならず、帯域の位相が重なるため、クロスオーバー付近ではプリアンプの合成信号と最大 20 dB ほど異なることがあります。</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>ベース</translation>
    </message>
    <message>
        <source>Midrange</source>
        <translation>ミドル</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>トレブル</translation>
    </message>
    <message>
        <source>Total at max, estimated</source>
        <translation>最大時の合計 (推定)</translation>
    </message>
    <message>
        <source>Total at min, estimated</source>
        <translation>最小時の合計 (推定)</translation>
    </message>
</context>
<context>
    <name>hpm::TrafficView</name>
    <message>
        <source>Preamp Traffic</source>
        <translation>プリアンプの通信</translation>
    </message>
    <message>
        <source>&amp;Hide keep-alive</source>
        <translation>キープアライブを隠す(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>保存(&amp;S)…</translation>
    </message>
    <message>
        <source>Could not save %1: %2. The file as it was before is kept.</source>
        <translation>%1 を保存できませんでした: %2。ファイルは以前のままです。</translation>
    </message>
    <message>
        <source>Save Traffic</source>
        <translation>通信を保存</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n 行</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hpm::VolumeEditor</name>
    <message>
        <source>Volume Level</source>
        <translation>ボリューム</translation>
    </message>
    <message>
        <source>Minimum</source>
        <extracomment>the lowest volume the knob reaches (the bottom of its range)</extracomment>
        <translation>最小</translation>
    </message>
    <message>
        <source>Maximum</source>
        <extracomment>the highest volume the knob reaches (the top of its range)</extracomment>
        <translation>最大</translation>
    </message>
    <message>
        <source>Volume Minimum</source>
        <translation>ボリューム最小</translation>
    </message>
    <message>
        <source>Volume Maximum</source>
        <translation>ボリューム最大</translation>
    </message>
</context>
<context>
    <name>hpm::WaitingPanel</name>
    <message>
        <source>Please connect a preamp</source>
        <translation>プリアンプを接続してください</translation>
    </message>
    <message>
        <source>Scanning... (not connected)</source>
        <translation>検索中… (未接続)</translation>
    </message>
    <message>
        <source>No preamp at hand? &lt;a href=&quot;demo&quot; style=&quot;color: %1;&quot;&gt;Try without a preamp&lt;/a&gt;</source>
        <translation>プリアンプが手元にない場合は &lt;a href=&quot;demo&quot; style=&quot;color: %1;&quot;&gt;プリアンプなしで試す&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Try without a preamp</source>
        <translation>プリアンプなしで試す</translation>
    </message>
    <message>
        <source>Starts a simulated preamp, so that every window can be tried without hardware</source>
        <translation>模擬プリアンプを起動し、機材なしですべてのウィンドウを試せるようにします</translation>
    </message>
    <message>
        <source>Install/Update USB Driver</source>
        <translation>USB ドライバーをインストール/更新</translation>
    </message>
    <message>
        <source>We use the generic driver which is built into Windows but it will not be used unless it is specified, ignore warnings (if any)... (Don&apos;t click if driver already installed).</source>
        <translation>Windows 内蔵の汎用ドライバーを使いますが、指定しないと使われません。警告 (があれば) は無視してください… (ドライバーがインストール済みならクリックしないでください)。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Finds the Harlowe digital preamp on a USB serial port and edits its profiles.</source>
        <translation>USB シリアルポート上の Harlowe デジタルプリアンプを見つけ、そのプロファイルを編集します。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>Scan this serial device first (repeatable, in the order given).</source>
        <translation>このシリアルデバイスを先に検索します (複数可、指定順)。</translation>
    </message>
    <message>
        <source>Start a simulated preamp and scan it first; --demo=3 for the three-way model (default 2).</source>
        <translation>模擬プリアンプを起動して先に検索します。3 ウェイモデルは --demo=3 (既定 2)。</translation>
    </message>
    <message>
        <source>Log skipped lines, refused files and link trouble on standard error (or QT_LOGGING_RULES=&quot;hpm.*=true&quot;).</source>
        <translation>スキップした行、拒否したファイル、接続の問題を標準エラーに記録します (または QT_LOGGING_RULES=&quot;hpm.*=true&quot;)。</translation>
    </message>
    <message>
        <source>Speak this language (de, fr, es, ja, en) instead of the system&apos;s; LANGUAGE=CODE does the same.</source>
        <translation>システムの言語の代わりにこの言語 (de, fr, es, ja, en) を使います。LANGUAGE=CODE でも同じです。</translation>
    </message>
    <message>
        <source>--port needs a device path</source>
        <translation>--port にはデバイスのパスが必要です</translation>
    </message>
    <message>
        <source>--demo takes 2 or 3, not &apos;%1&apos;</source>
        <translation>--demo には 2 か 3 を指定します (&apos;%1&apos; は不可)</translation>
    </message>
    <message>
        <source>Unknown option &apos;demo-model&apos;.</source>
        <translation>不明なオプション &apos;demo-model&apos;。</translation>
    </message>
    <message>
        <source>the simulated preamp did not start: %1</source>
        <translation>模擬プリアンプが起動しませんでした: %1</translation>
    </message>
    <message>
        <source>The simulated preamp did not start: %1</source>
        <translation>模擬プリアンプが起動しませんでした: %1</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show this set list of the library on stage, full screen, and switch its songs as the preamp answers.</source>
        <translation>ライブラリのこのセットリストを全画面のステージ表示で示し、プリアンプの応答に合わせて曲を切り替えます。</translation>
    </message>
    <message>
        <source>--stage needs a set list&apos;s name</source>
        <translation>--stage にはセットリストの名前が必要です</translation>
    </message>
    <message>
        <source>On stage, switch the songs by MIDI Program Change from this source (an address such as 20:0, or a name); &quot;off&quot; for none. Not kept for the next start.</source>
        <translation>ステージで、このソース (20:0 のようなアドレスまたは名前) からの MIDI プログラムチェンジで曲を切り替えます。&quot;off&quot; で使いません。次回の起動には引き継がれません。</translation>
    </message>
    <message>
        <source>With --midi: hear only this channel (1 to 16), not all.</source>
        <translation>--midi と一緒に: すべてではなく、このチャンネル (1～16) だけを受信します。</translation>
    </message>
    <message>
        <source>--midi-channel needs --midi</source>
        <translation>--midi-channel には --midi が必要です</translation>
    </message>
    <message>
        <source>--midi needs a MIDI source</source>
        <translation>--midi には MIDI ソースが必要です</translation>
    </message>
    <message>
        <source>--midi-channel takes 1 to 16, not &apos;%1&apos;</source>
        <translation>--midi-channel には 1～16 を指定します (&apos;%1&apos; ではなく)</translation>
    </message>
    <message>
        <source>no display to show the window on (%1); the command-line tool harlowe-preamp needs none</source>
        <translation>ウィンドウを表示する画面がありません (%1)。コマンドラインツール harlowe-preamp は画面なしで使えます</translation>
    </message>
    <message>
        <source>the window system did not start</source>
        <translation>ウィンドウシステムが起動しませんでした</translation>
    </message>
    <message>
        <source>DISPLAY %1 cannot be reached</source>
        <translation>DISPLAY %1 に接続できません</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY が設定されていません</translation>
    </message>
</context>
</TS>
