<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GlyphNames</name>
    <message>
        <source>bracket, right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gold digit 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gold digit 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gold digit 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gold digit 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gold digit 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gold digit 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gold digit 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gold digit 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gold digit 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tile with a line on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tile with a dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bar, left end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bar, middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bar, right end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slot, left end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slot, middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slot, right end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tile with a red mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>olive tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arrow pointing right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bracket, left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dollar sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left parenthesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right parenthesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>apostrophe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left square bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right square bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>underscore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left brace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right brace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>less-than sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>greater-than sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backslash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>question mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>small letter %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>digit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>code %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GridCells</name>
    <message>
        <source>column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>glintmark::ui::MainFrame</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predefined characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current glyph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
