<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ConsoleWidthMark</name>
    <message>
        <source>Row %1 wraps in the console after column %2</source>
        <translation>Zeile %1 bricht in der Konsole nach Spalte %2 um</translation>
    </message>
</context>
<context>
    <name>FieldTools</name>
    <message>
        <source>Stamp%1: click a cell for its top left corner; Escape stops</source>
        <translation>Stempel%1: eine Zelle für seine linke obere Ecke anklicken; Esc beendet</translation>
    </message>
</context>
<context>
    <name>GlyphNames</name>
    <message>
        <source>bracket, right</source>
        <translation>Klammer, rechts</translation>
    </message>
    <message>
        <source>gold digit 0</source>
        <translation>goldene Ziffer 0</translation>
    </message>
    <message>
        <source>gold digit 1</source>
        <translation>goldene Ziffer 1</translation>
    </message>
    <message>
        <source>gold digit 2</source>
        <translation>goldene Ziffer 2</translation>
    </message>
    <message>
        <source>gold digit 3</source>
        <translation>goldene Ziffer 3</translation>
    </message>
    <message>
        <source>gold digit 4</source>
        <translation>goldene Ziffer 4</translation>
    </message>
    <message>
        <source>gold digit 5</source>
        <translation>goldene Ziffer 5</translation>
    </message>
    <message>
        <source>gold digit 6</source>
        <translation>goldene Ziffer 6</translation>
    </message>
    <message>
        <source>gold digit 7</source>
        <translation>goldene Ziffer 7</translation>
    </message>
    <message>
        <source>gold digit 8</source>
        <translation>goldene Ziffer 8</translation>
    </message>
    <message>
        <source>tile with a line on top</source>
        <translation>Kachel mit Linie oben</translation>
    </message>
    <message>
        <source>tile with a dot</source>
        <translation>Kachel mit Punkt</translation>
    </message>
    <message>
        <source>bar, left end</source>
        <translation>Balken, linkes Ende</translation>
    </message>
    <message>
        <source>bar, middle</source>
        <translation>Balken, Mitte</translation>
    </message>
    <message>
        <source>bar, right end</source>
        <translation>Balken, rechtes Ende</translation>
    </message>
    <message>
        <source>slot, left end</source>
        <translation>Schlitz, linkes Ende</translation>
    </message>
    <message>
        <source>slot, middle</source>
        <translation>Schlitz, Mitte</translation>
    </message>
    <message>
        <source>slot, right end</source>
        <translation>Schlitz, rechtes Ende</translation>
    </message>
    <message>
        <source>tile with a red mark</source>
        <translation>Kachel mit rotem Zeichen</translation>
    </message>
    <message>
        <source>olive tile</source>
        <translation>olivgrüne Kachel</translation>
    </message>
    <message>
        <source>dark tile</source>
        <translation>dunkle Kachel</translation>
    </message>
    <message>
        <source>green tile</source>
        <translation>grüne Kachel</translation>
    </message>
    <message>
        <source>arrow pointing right</source>
        <translation>Pfeil nach rechts</translation>
    </message>
    <message>
        <source>bracket, left</source>
        <translation>Klammer, links</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>Ausrufezeichen</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>Rautenzeichen</translation>
    </message>
    <message>
        <source>dollar sign</source>
        <translation>Dollarzeichen</translation>
    </message>
    <message>
        <source>percent sign</source>
        <translation>Prozentzeichen</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>Und-Zeichen</translation>
    </message>
    <message>
        <source>left parenthesis</source>
        <translation>runde Klammer auf</translation>
    </message>
    <message>
        <source>right parenthesis</source>
        <translation>runde Klammer zu</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>apostrophe</source>
        <translation>Apostroph</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>Bindestrich</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>At-Zeichen</translation>
    </message>
    <message>
        <source>left square bracket</source>
        <translation>eckige Klammer auf</translation>
    </message>
    <message>
        <source>right square bracket</source>
        <translation>eckige Klammer zu</translation>
    </message>
    <message>
        <source>caret</source>
        <translation>Zirkumflex</translation>
    </message>
    <message>
        <source>underscore</source>
        <translation>Unterstrich</translation>
    </message>
    <message>
        <source>left brace</source>
        <translation>geschweifte Klammer auf</translation>
    </message>
    <message>
        <source>right brace</source>
        <translation>geschweifte Klammer zu</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>Pluszeichen</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>Gleichheitszeichen</translation>
    </message>
    <message>
        <source>colon</source>
        <translation>Doppelpunkt</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>full stop</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>less-than sign</source>
        <translation>Kleiner-als-Zeichen</translation>
    </message>
    <message>
        <source>greater-than sign</source>
        <translation>Größer-als-Zeichen</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>umgekehrter Schrägstrich</translation>
    </message>
    <message>
        <source>slash</source>
        <translation>Schrägstrich</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>Fragezeichen</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>Sternchen</translation>
    </message>
    <message>
        <source>overline</source>
        <translation>Überstrich</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>letter %1</source>
        <translation>Buchstabe %1</translation>
    </message>
    <message>
        <source>small letter %1</source>
        <translation>kleiner Buchstabe %1</translation>
    </message>
    <message>
        <source>digit %1</source>
        <translation>Ziffer %1</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>Code %1</translation>
    </message>
</context>
<context>
    <name>GridCells</name>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
</context>
<context>
    <name>QSlider</name>
    <message>
        <source>Double-click for the default</source>
        <translation>Doppelklick stellt den Standardwert her</translation>
    </message>
</context>
<context>
    <name>StepNames</name>
    <message>
        <source>Brush</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation>Gefülltes Rechteck</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Strich</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Radieren</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Tippen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Centre Logo</source>
        <translation>Logo zentrieren</translation>
    </message>
    <message>
        <source>Shift Left</source>
        <translation>Nach links schieben</translation>
    </message>
    <message>
        <source>Shift Right</source>
        <translation>Nach rechts schieben</translation>
    </message>
    <message>
        <source>Big Text</source>
        <translation>Großer Text</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Replace Glyph</source>
        <translation>Glyphe ersetzen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
</context>
<context>
    <name>glintmark::ui::BigTextWindow</name>
    <message>
        <source>Big Text</source>
        <translation>Großer Text</translation>
    </message>
    <message>
        <source>&amp;Left edge</source>
        <translation>&amp;Linker Rand</translation>
    </message>
    <message>
        <source>The row the top of the text goes in, for text of fewer rows than the field</source>
        <translation>Die Zeile, in der der Text oben beginnt, wenn er weniger Zeilen hat als das Feld</translation>
    </message>
    <message>
        <source>Top &amp;row:</source>
        <translation>Oberste &amp;Zeile:</translation>
    </message>
    <message>
        <source>Drawing the text...</source>
        <translation>Text wird gezeichnet …</translation>
    </message>
    <message>
        <source>Use the Pre&amp;defined Characters</source>
        <translation>&amp;Vordefinierte Zeichen verwenden</translation>
    </message>
    <message>
        <source>Place as Plain &amp;Letters</source>
        <translation>Als einfache &amp;Buchstaben setzen</translation>
    </message>
    <message>
        <source>Each character becomes the predefined character of that name</source>
        <translation>Jedes Zeichen wird zum vordefinierten Zeichen dieses Namens</translation>
    </message>
    <message>
        <source>From the cursor&apos;s column (%1)</source>
        <translation>Ab der Spalte des Cursors (%1)</translation>
    </message>
    <message>
        <source>Centred in the row</source>
        <translation>In der Zeile zentriert</translation>
    </message>
    <message>
        <source>&amp;Predefined characters</source>
        <translation>Vor&amp;definierte Zeichen</translation>
    </message>
    <message>
        <source>F&amp;ont:</source>
        <translation>&amp;Schrift:</translation>
    </message>
    <message>
        <source>B&amp;old</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>K&amp;ursiv</translation>
    </message>
    <message>
        <source> rows</source>
        <translation> Zeilen</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Font height and colour:</source>
        <translation>Schrifthöhe und Farbe:</translation>
    </message>
    <message>
        <source>&amp;Gap between characters (columns):</source>
        <translation>&amp;Abstand zwischen Zeichen (Spalten):</translation>
    </message>
    <message>
        <source>&amp;Width of a space (columns):</source>
        <translation>Breite &amp;eines Leerzeichens (Spalten):</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Einsetzen</translation>
    </message>
</context>
<context>
    <name>glintmark::ui::ConfirmWindow</name>
    <message>
        <source>File Already Exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>Do You Want to Replace </source>
        <translation>Möchten Sie dieses </translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>With This One?</source>
        <translation>durch dieses ersetzen?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Replace the stored character with the new one</source>
        <translation>Das gespeicherte Zeichen durch das neue ersetzen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Keep the stored character; nothing is saved</source>
        <translation>Das gespeicherte Zeichen behalten; nichts wird gespeichert</translation>
    </message>
</context>
<context>
    <name>glintmark::ui::ConsolePreviewWindow</name>
    <message>
        <source>Console Preview</source>
        <translation>Konsolenvorschau</translation>
    </message>
    <message>
        <source> characters</source>
        <translation> Zeichen</translation>
    </message>
    <message>
        <source>&amp;Export PNG...</source>
        <translation>Als PNG &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Console &amp;width:</source>
        <translation>Konsolen&amp;breite:</translation>
    </message>
    <message>
        <source>Writes the chat preview, without a player&apos;s name.</source>
        <translation>Schreibt die Chat-Vorschau ohne Spielernamen.</translation>
    </message>
    <message>
        <source>Writes the chat preview, with the player&apos;s name &quot;%1&quot;.</source>
        <translation>Schreibt die Chat-Vorschau mit dem Spielernamen „%1“.</translation>
    </message>
</context>
<context>
    <name>glintmark::ui::EditForm</name>
    <message>
        <source>Edit Predef</source>
        <translation>Zeichen bearbeiten</translation>
    </message>
    <message>
        <source>Edit Pre-Defined Character</source>
        <translation>Zeichen bearbeiten</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>The character&apos;s name, saved as &lt;name&gt;.pd</source>
        <translation>Der Name des Zeichens, gespeichert als &lt;Name&gt;.pd</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Save the character under its name</source>
        <translation>Das Zeichen unter seinem Namen speichern</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Blank the whole grid</source>
        <translation>Das ganze Raster leeren</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back to the logo, without saving</source>
        <translation>Zurück zum Logo, ohne zu speichern</translation>
    </message>
</context>
<context>
    <name>glintmark::ui::FileController</name>
    <message>
        <source> cannot be opened.
</source>
        <translation> kann nicht geöffnet werden.
</translation>
    </message>
    <message>
        <source>Save the logo to
%1?

This file was not opened or saved in this run of Glintmark: its name came with the unsaved work that was restored.</source>
        <translation>Das Logo unter
%1 speichern?

Diese Datei wurde in dieser Sitzung von Glintmark weder geöffnet noch gespeichert: Ihr Name kam mit der wiederhergestellten ungespeicherten Arbeit.</translation>
    </message>
    <message>
        <source>%1
was changed by another program since Glintmark opened or saved it.

Save this logo over it?</source>
        <translation>%1
wurde von einem anderen Programm geändert, seit Glintmark sie geöffnet oder gespeichert hat.

Dieses Logo darüber speichern?</translation>
    </message>
    <message>
        <source> could not be saved.<byte value="xd"/>
</source>
        <translation> konnte nicht gespeichert werden.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Saved </source>
        <translation>Gespeichert: </translation>
    </message>
    <message>
        <source>Unsaved work cannot be kept for recovery in %1: %2</source>
        <translation>Ungespeicherte Arbeit kann nicht zur Wiederherstellung in %1 aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>Unsaved work from an earlier run could not be read: its recovery file is damaged and was left as
</source>
        <translation>Ungespeicherte Arbeit aus einer früheren Sitzung konnte nicht gelesen werden: Ihre Wiederherstellungsdatei ist beschädigt und blieb liegen als
</translation>
    </message>
    <message>
        <source>Unsaved work from an earlier run could not be read: its recovery file is damaged and was set aside as
</source>
        <translation>Ungespeicherte Arbeit aus einer früheren Sitzung konnte nicht gelesen werden: Ihre Wiederherstellungsdatei ist beschädigt und wurde beiseitegelegt als
</translation>
    </message>
    <message>
        <source>a logo that was never saved</source>
        <translation>ein nie gespeichertes Logo</translation>
    </message>
    <message>
        <source>the logo of %1</source>
        <translation>das Logo aus %1</translation>
    </message>
    <message>
        <source>Glintmark did not end normally last time. It kept unsaved work: %1, last changed %2.

Restore it?</source>
        <translation>Glintmark wurde beim letzten Mal nicht normal beendet. Ungespeicherte Arbeit wurde aufbewahrt: %1, zuletzt geändert %2.

Wiederherstellen?</translation>
    </message>
    <message>
        <source>

1 more unsaved logo from an earlier run waits after this one.</source>
        <translation>

Nach diesem wartet noch 1 ungespeichertes Logo aus einer früheren Sitzung.</translation>
    </message>
    <message>
        <source>

%1 more unsaved logos from earlier runs wait after this one.</source>
        <translation>

Nach diesem warten noch %1 ungespeicherte Logos aus früheren Sitzungen.</translation>
    </message>
</context>
<context>
    <name>glintmark::ui::FileTypes</name>
    <message>
        <source>Pictures (*.</source>
        <translation>Bilder (*.</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>glintmark::ui::GraphicsForm</name>
    <message>
        <source>Special Chars</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>NO PIC</source>
        <translation>LEER</translation>
    </message>
    <message>
        <source>Eraser: a click on a cell blanks it</source>
        <translation>Radierer: Ein Klick auf eine Zelle leert sie</translation>
    </message>
</context>
<context>
    <name>glintmark::ui::InfoForm</name>
    <message>
        <source>Currently Selected:</source>
        <translation>Gewählt:</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Say</source>
        <translation>Say</translation>
    </message>
    <message>
        <source>Save a script of say commands</source>
        <translation>Ein Skript aus say-Befehlen speichern</translation>
    </message>
    <message>
        <source>Say_Team</source>
        <translation>Say_Team</translation>
    </message>
    <message>
        <source>Save a script of say_team commands</source>
        <translation>Ein Skript aus say_team-Befehlen speichern</translation>
    </message>
    <message>
        <source>Ignore Name</source>
        <translation>Ohne Namen</translation>
    </message>
    <message>
        <source>Start every line on a new line, after the player&apos;s name</source>
        <translation>Jede Zeile nach dem Spielernamen in einer neuen Zeile beginnen</translation>
    </message>
    <message>
        <source>Currently Selected Pre-Defined</source>
        <translation>Ausgewähltes Zeichen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Close Glintmark</source>
        <translation>Glintmark schließen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Blank the whole logo field</source>
        <translation>Das ganze Logofeld leeren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the logo as a console script (.cfg)</source>
        <translation>Das Logo als Konsolenskript (.cfg) speichern</translation>
    </message>
</context>
<context>
    <name>glintmark::ui::LettersForm</name>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
</context>
<context>
    <name>glintmark::ui::LogoFieldForm</name>
    <message>
        <source>Logo Field</source>
        <translation>Logofeld</translation>
    </message>
</context>
<context>
    <name>glintmark::ui::MainActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Logo</source>
        <translation>&amp;Neues Logo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Import &amp;Picture...</source>
        <translation>Bild &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Export PNG...</source>
        <translation>Als PNG &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Reset &amp;Field</source>
        <translation>Feld &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>C&amp;entre Logo</source>
        <translation>Logo ze&amp;ntrieren</translation>
    </message>
    <message>
        <source>Shift &amp;Left</source>
        <translation>Nach l&amp;inks schieben</translation>
    </message>
    <message>
        <source>Shift &amp;Right</source>
        <translation>Nach rech&amp;ts schieben</translation>
    </message>
    <message>
        <source>&amp;Big Text...</source>
        <translation>&amp;Großer Text...</translation>
    </message>
    <message>
        <source>&amp;New Character from Selection</source>
        <translation>Neues Zei&amp;chen aus Auswahl</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontally</source>
        <translation>&amp;Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip &amp;Vertically</source>
        <translation>&amp;Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Replace &amp;Glyph</source>
        <translation>Gl&amp;yphe ersetzen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Console Preview</source>
        <translation>&amp;Konsolenvorschau</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>An Fenster &amp;anpassen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Tool Strip</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Brush</source>
        <translation>&amp;Pinsel</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Linie</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rechteck</translation>
    </message>
    <message>
        <source>Filled Rec&amp;tangle</source>
        <translation>&amp;Gefülltes Rechteck</translation>
    </message>
    <message>
        <source>&amp;Fill</source>
        <translation>&amp;Füllen</translation>
    </message>
    <message>
        <source>&amp;Pick</source>
        <translation>&amp;Aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>Aus&amp;wählen</translation>
    </message>
    <message>
        <source>Skip &amp;Blank Cells</source>
        <translation>Leere &amp;Zellen überspringen</translation>
    </message>
    <message>
        <source>Stamp at &amp;Cursor</source>
        <translation>&amp;Stempel am Cursor</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About Glintmark</source>
        <translation>Über &amp;Glintmark</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Fr&amp;ame</source>
        <translation>Ra&amp;hmen</translation>
    </message>
</context>
<context>
    <name>glintmark::ui::MainFrame</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Predefined characters</source>
        <translation>Vordefinierte Zeichen</translation>
    </message>
    <message>
        <source>Current glyph</source>
        <translation>Aktuelle Glyphe</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>Glintmark %1

Composes logos of 4 rows by 40 characters from the game console&apos;s glyphs and saves the console script that prints them.

Copyright the Glintmark developers. Free software under the MIT licence: use, copy, change and share it freely; it comes without any warranty.</source>
        <translation>Glintmark %1

Setzt Logos aus 4 Zeilen mit je 40 Zeichen aus den Glyphen der Spielkonsole zusammen und speichert das Konsolenskript, das sie ausgibt.

Copyright die Entwickler von Glintmark. Freie Software unter der MIT-Lizenz: Sie dürfen sie frei nutzen, kopieren, ändern und weitergeben; sie kommt ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>&amp;Fit to Window (%1)</source>
        <translation>An Fenster &amp;anpassen (%1)</translation>
    </message>
    <message>
        <source>The logo handed over for the new zoom was not restored.
</source>
        <translation type="vanished">Das für den neuen Zoom übergebene Logo wurde nicht wiederhergestellt.
</translation>
    </message>
    <message>
        <source>Zoom fixed at %1, kept from the last run: View &gt; Zoom &gt; Fit to Window follows the window</source>
        <translation>Zoom fest auf %1, aus dem letzten Lauf behalten: Ansicht &gt; Zoom &gt; An Fenster anpassen folgt dem Fenster</translation>
    </message>
    <message>
        <source>Zoom fixed at %1: View &gt; Zoom &gt; Fit to Window takes %2 here</source>
        <translation>Zoom fest auf %1: Ansicht &gt; Zoom &gt; An Fenster anpassen nähme hier %2</translation>
    </message>
    <message>
        <source>Largest zoom for this screen</source>
        <translation>Größter Zoom für diesen Bildschirm</translation>
    </message>
    <message>
        <source>Smallest zoom offered: %1</source>
        <translation>Kleinster angebotener Zoom: %1</translation>
    </message>
    <message>
        <source>The logo handed over with --restore-logo was not restored.
</source>
        <translation>Das mit --restore-logo übergebene Logo wurde nicht wiederhergestellt.
</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>Exportiert: %1</translation>
    </message>
</context>
<context>
    <name>glintmark::ui::OutputView</name>
    <message>
        <source>Output View</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Say with Name</source>
        <translation>Say mit Namen</translation>
    </message>
    <message>
        <source>Say_Team with Name</source>
        <translation>Say_Team mit Namen</translation>
    </message>
    <message>
        <source>Say without Name</source>
        <translation>Say ohne Namen</translation>
    </message>
    <message>
        <source>Say_Team without Name</source>
        <translation>Say_Team ohne Namen</translation>
    </message>
</context>
<context>
    <name>glintmark::ui::PictureToLogoWindow</name>
    <message>
        <source>Picture to Logo</source>
        <translation>Bild zu Logo</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Seitenverhältnis behalten</translation>
    </message>
    <message>
        <source>Stretch to the block</source>
        <translation>Auf den Block strecken</translation>
    </message>
    <message>
        <source>Stretch to the cells</source>
        <translation>Auf die Zellen strecken</translation>
    </message>
    <message>
        <source>Fill the width</source>
        <translation>Breite füllen</translation>
    </message>
    <message>
        <source>Where the picture is cut when it fills the width: -100 keeps the top, 100 the bottom. Double-click for the middle</source>
        <translation>Wo das Bild beschnitten wird, wenn es die Breite füllt: -100 behält den oberen Rand, 100 den unteren. Doppelklick für die Mitte</translation>
    </message>
    <message>
        <source>As they are</source>
        <translation>Wie sie sind</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Colour: the closest colours. Shape: keeps outlines such as letters</source>
        <translation>Farbe: die nächsten Farben. Form: erhält Umrisse wie Buchstaben</translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>&amp;Umkehren</translation>
    </message>
    <message>
        <source>All glyphs</source>
        <translation>Alle Glyphen</translation>
    </message>
    <message>
        <source>Letters only</source>
        <translation>Nur Buchstaben</translation>
    </message>
    <message>
        <source>Specials only</source>
        <translation>Nur Sonderzeichen</translation>
    </message>
    <message>
        <source>Find the best &amp;position</source>
        <translation>Beste &amp;Position suchen</translation>
    </message>
    <message>
        <source>Tries the picture moved by 0 to 13 pixels right and down</source>
        <translation>Probiert das Bild um 0 bis 13 Pixel nach rechts und unten verschoben</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Puts the default settings back</source>
        <translation>Stellt die Standardeinstellungen wieder her</translation>
    </message>
    <message>
        <source>Top left corner at column %1, row %2</source>
        <translation>Obere linke Ecke in Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>C&amp;entre in the field</source>
        <translation>Im Feld z&amp;entrieren</translation>
    </message>
    <message>
        <source>Into the selected block: columns %1 to %2, rows %3 to %4</source>
        <translation>In den ausgewählten Block: Spalten %1 bis %2, Zeilen %3 bis %4</translation>
    </message>
    <message>
        <source>&amp;Keep the logo under blank cells</source>
        <translation>Logo unter leeren Zellen &amp;behalten</translation>
    </message>
    <message>
        <source>&amp;Fit:</source>
        <translation>&amp;Einpassen:</translation>
    </message>
    <message>
        <source>C&amp;rop:</source>
        <translation>Zuschnei&amp;den:</translation>
    </message>
    <message>
        <source>&amp;Colours:</source>
        <translation>&amp;Farben:</translation>
    </message>
    <message>
        <source>&amp;Match:</source>
        <translation>&amp;Vergleich:</translation>
    </message>
    <message>
        <source>&amp;Brightness:</source>
        <translation>&amp;Helligkeit:</translation>
    </message>
    <message>
        <source>C&amp;ontrast:</source>
        <translation>K&amp;ontrast:</translation>
    </message>
    <message>
        <source>&amp;Glyphs:</source>
        <translation>G&amp;lyphen:</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 Pixel</translation>
    </message>
    <message>
        <source>What is matched:</source>
        <translation>Was verglichen wird:</translation>
    </message>
    <message>
        <source>The glyphs it gives, in the logo:</source>
        <translation>Die Glyphen, die es ergibt, im Logo:</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Einsetzen</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Wird umgewandelt …</translation>
    </message>
    <message>
        <source>This picture gives no glyphs for these cells; nothing would be placed.</source>
        <translation>Dieses Bild ergibt für diese Zellen keine Glyphen; es würde nichts eingesetzt.</translation>
    </message>
</context>
<context>
    <name>glintmark::ui::PngExport</name>
    <message>
        <source>%1 could not be written.
%2</source>
        <translation>%1 konnte nicht geschrieben werden.
%2</translation>
    </message>
</context>
<context>
    <name>glintmark::ui::PreDefForm</name>
    <message>
        <source>Pre-Defined Characters</source>
        <translation>Vordefinierte Zeichen</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Click a character to see it above</source>
        <translation>Ein Zeichen anklicken, um es oben zu sehen</translation>
    </message>
    <message>
        <source>No characters yet: &quot;New&quot; makes one.</source>
        <translation>Noch keine Zeichen: „Neu“ legt eines an.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Change the selected character in the editor</source>
        <translation>Das ausgewählte Zeichen im Editor ändern</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Draw a new character in the editor</source>
        <translation>Ein neues Zeichen im Editor zeichnen</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Stamp the selected character with the next click on the logo field</source>
        <translation>Das ausgewählte Zeichen mit dem nächsten Klick ins Logofeld stempeln</translation>
    </message>
</context>
<context>
    <name>glintmark::ui::QtDialogs</name>
    <message>
        <source>Glintmark</source>
        <translation>Glintmark</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>PNG exportieren</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Maßstab:</translation>
    </message>
    <message>
        <source>Import Picture</source>
        <translation>Bild importieren</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save changes to the logo?</source>
        <translation>Änderungen am Logo speichern?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>glintmark::ui::ShortcutsWindow</name>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Logo field: move the cursor</source>
        <translation>Logofeld: Cursor bewegen</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Pos1, Ende</translation>
    </message>
    <message>
        <source>Logo field: start, end of the row</source>
        <translation>Logofeld: Anfang, Ende der Zeile</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Logo field: start of the next row</source>
        <translation>Logofeld: Anfang der nächsten Zeile</translation>
    </message>
    <message>
        <source>Letters, digits, signs</source>
        <translation>Buchstaben, Ziffern, Zeichen</translation>
    </message>
    <message>
        <source>Logo field: type their glyph at the cursor</source>
        <translation>Logofeld: ihre Glyphe am Cursor schreiben</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Logo field: blank the cell, move right</source>
        <translation>Logofeld: Zelle leeren, nach rechts gehen</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Logo field: blank the cell left of the cursor</source>
        <translation>Logofeld: Zelle links vom Cursor leeren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Logo field: blank the cell at the cursor, or the selection</source>
        <translation>Logofeld: Zelle am Cursor oder die Auswahl leeren</translation>
    </message>
    <message>
        <source>Shift+arrow keys, Shift+drag</source>
        <translation>Umschalt+Pfeiltasten, Umschalt+Ziehen</translation>
    </message>
    <message>
        <source>Logo field: select a block</source>
        <translation>Logofeld: einen Block auswählen</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Cancel a stroke; drop the selection; leave stamp mode</source>
        <translation>Strich abbrechen; Auswahl aufheben; Stempeln beenden</translation>
    </message>
    <message>
        <source>Enter, double click</source>
        <translation>Eingabe, Doppelklick</translation>
    </message>
    <message>
        <source>Character list: use the selected character</source>
        <translation>Zeichenliste: ausgewähltes Zeichen nutzen</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>Logo field, editor grid: paint a stroke (one undo step)</source>
        <translation>Logofeld, Editorraster: einen Strich malen (ein Rückgängig-Schritt)</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Rechte Maustaste</translation>
    </message>
    <message>
        <source>Logo field, editor grid: erase</source>
        <translation>Logofeld, Editorraster: radieren</translation>
    </message>
    <message>
        <source>Ctrl+click, middle button</source>
        <translation>Strg+Klick, mittlere Maustaste</translation>
    </message>
    <message>
        <source>Logo field: pick the glyph under the pointer</source>
        <translation>Logofeld: die Glyphe unter dem Zeiger aufnehmen</translation>
    </message>
    <message>
        <source>Arrow keys, Home, End</source>
        <translation>Pfeiltasten, Pos1, Ende</translation>
    </message>
    <message>
        <source>Palettes: move the focus cell</source>
        <translation>Paletten: Fokuszelle bewegen</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>Leertaste, Eingabe</translation>
    </message>
    <message>
        <source>Palettes: pick the glyph in the focus cell</source>
        <translation>Paletten: Glyphe der Fokuszelle wählen</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Next, previous control</source>
        <translation>Nächstes, voriges Bedienelement</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Was sie tun</translation>
    </message>
</context>
<context>
    <name>glintmark::ui::ViewController</name>
    <message>
        <source>Writes the logo, 4 rows of 40 glyphs.</source>
        <translation>Schreibt das Logo, 4 Zeilen mit 40 Glyphen.</translation>
    </message>
</context>
<context>
    <name>glintmark::ui::VoradLogo</name>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
</context>
</TS>
