<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Hueriddle</name>
    <message numerus="yes">
        <location filename="../src/app/board/BoardWindow.cpp" line="+76"/>
        <source>Board: %n secrets still possible</source>
        <extracomment>The board box&apos;s title while the preference &quot;Show how many secrets are still possible&quot; is on; %n is the number of secrets that agree with every scored row.</extracomment>
        <translation>
            <numerusform>Board: %n secret still possible</numerusform>
            <numerusform>Board: %n secrets still possible</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/board/Hindsight.cpp" line="+29"/>
        <source>Before this row %n secrets were still possible, after it %1. This guess could have been the secret.</source>
        <extracomment>Tooltip of a score once the game is over, for a guess that agreed with every row scored before it. %n is the number of secrets that agreed with every row scored before this row, %1 the number that agreed after it.</extracomment>
        <translation>
            <numerusform>Before this row %n secret was still possible, after it %1. This guess could have been the secret.</numerusform>
            <numerusform>Before this row %n secrets were still possible, after it %1. This guess could have been the secret.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Before this row %n secrets were still possible, after it %1. This guess could no longer be the secret.</source>
        <extracomment>Tooltip of a score once the game is over, for a guess that no longer agreed with the rows scored before it. %n is the number of secrets that agreed with every row scored before this row, %1 the number that agreed after it.</extracomment>
        <translation>
            <numerusform>Before this row %n secret was still possible, after it %1. This guess could no longer be the secret.</numerusform>
            <numerusform>Before this row %n secrets were still possible, after it %1. This guess could no longer be the secret.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/statistics/StatisticsWindow.cpp" line="+362"/>
        <source>%n damaged or unknown lines of the history were skipped; the file keeps them.</source>
        <extracomment>%n is a number of lines of the history file that could not be read.</extracomment>
        <translation>
            <numerusform>%n damaged or unknown line of the history was skipped; the file keeps it.</numerusform>
            <numerusform>%n damaged or unknown lines of the history were skipped; the file keeps them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n games of a later version of Hueriddle are kept but not counted.</source>
        <extracomment>%n is a number of games written by a newer version of the program.</extracomment>
        <translation>
            <numerusform>%n game of a later version of Hueriddle is kept but not counted.</numerusform>
            <numerusform>%n games of a later version of Hueriddle are kept but not counted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+85"/>
        <source>Abandoned after %n rows.</source>
        <extracomment>The last game&apos;s result; %n is the number of rows committed before a new game.</extracomment>
        <translation>
            <numerusform>Abandoned after %n row.</numerusform>
            <numerusform>Abandoned after %n rows.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/statistics/WinsChart.cpp" line="+51"/>
        <source>%n rows: %1</source>
        <extracomment>One entry of the chart&apos;s text: %n rows played, %1 games won with that many.</extracomment>
        <translation>
            <numerusform>%n row: %1</numerusform>
            <numerusform>%n rows: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/game/Controller.cpp" line="+28"/>
        <source>All %n colors must be set.</source>
        <extracomment>Message of a notice: Commit was chosen before every peg of the active row had a colour; %n is the number of pegs in a row (3, 5 or 6).</extracomment>
        <translation>
            <numerusform>The %n color must be set.</numerusform>
            <numerusform>All %n colors must be set.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/views/BoardSizeText.cpp" line="+8"/>
        <source>%n pegs</source>
        <extracomment>Part of a board size: the pegs in a row of the board.</extracomment>
        <translation>
            <numerusform>%n peg</numerusform>
            <numerusform>%n pegs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n colors</source>
        <extracomment>Part of a board size: the colors a secret is made of.</extracomment>
        <translation>
            <numerusform>%n color</numerusform>
            <numerusform>%n colors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n rows</source>
        <extracomment>Part of a board size: the rows the player has to find the secret.</extracomment>
        <translation>
            <numerusform>%n row</numerusform>
            <numerusform>%n rows</numerusform>
        </translation>
    </message>
</context>
</TS>
