# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DLCONVERT=... -DQM_IN=qtbase_xx.qm -DQM_OUT=qtbase_xx.qm -DWORK=dir -P TrimQtTranslation.cmake
#
# Keeps of one of Qt's own translations only the texts this window can show. A whole qtbase_xx.qm
# (130-210 KB) also holds the texts of Qt's dialogs, printing, networking and SQL drivers; eleven
# of them compiled in cost the program its start-up memory and the browser build its download.
# Qt's texts are grouped by the class that shows them, so the choice is a list of classes.
cmake_minimum_required(VERSION 3.25)

set(kept_contexts
    # The names of keys: tool tips and menus name their shortcuts.
    QShortcut
    # The context menus of the value editor and the theory text, and the theory's scroll bar.
    QLineEdit QWidgetTextControl QUnicodeControlCharacterMenu QScrollBar
    # --help and --help-all; QGuiApplication also holds the language's layout direction.
    QCommandLineParser QGuiApplication QApplication
    # The buttons of the message box of a refused command line on Windows (QMessageBox's own texts
    # are its "About Qt" box and a details button, which this program never shows).
    QDialogButtonBox QPlatformTheme QGnomeTheme QDialog QWhatsThisAction QWidget
    # What a screen reader is told of roles and actions.
    QAccessibleActionInterface QSpiAccessibleBridge QComboBox)

foreach(var LCONVERT QM_IN QM_OUT WORK)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "TrimQtTranslation.cmake needs -D${var}=...")
    endif()
endforeach()
get_filename_component(name ${QM_OUT} NAME_WE)
set(whole ${WORK}/${name}.whole.ts)
set(trimmed ${WORK}/${name}.ts)
execute_process(COMMAND ${LCONVERT} -i ${QM_IN} -o ${whole} COMMAND_ERROR_IS_FATAL ANY)

# lconvert writes one <context> element per class, each opening and closing on a line of its own.
file(READ ${whole} ts)
string(FIND "${ts}" "<context>" start)
if(start EQUAL -1)
    # Qt's English is its source language: that file holds no texts, and stays as it is.
    file(COPY_FILE ${QM_IN} ${QM_OUT})
    return()
endif()
string(SUBSTRING "${ts}" 0 ${start} out)
string(SUBSTRING "${ts}" ${start} -1 rest)
set(found)
while(NOT start EQUAL -1)
    string(FIND "${rest}" "</context>" end)
    math(EXPR end "${end} + 10")
    string(SUBSTRING "${rest}" 0 ${end} context)
    string(SUBSTRING "${rest}" ${end} -1 rest)
    string(REGEX MATCH "<name>([^<]*)</name>" _ "${context}")
    if(CMAKE_MATCH_1 IN_LIST kept_contexts)
        string(APPEND out "${context}\n")
        list(APPEND found ${CMAKE_MATCH_1})
    endif()
    string(FIND "${rest}" "<context>" start)
    if(NOT start EQUAL -1)
        string(SUBSTRING "${rest}" ${start} -1 rest)
    endif()
endwhile()
# Without the key names a translation is not worth keeping: a Qt that renamed that class would
# otherwise pass unnoticed with the window's shortcuts untranslated.
if(NOT QShortcut IN_LIST found)
    message(FATAL_ERROR "${QM_IN}: no QShortcut texts")
endif()
string(APPEND out "</TS>\n")
file(WRITE ${trimmed} "${out}")
execute_process(COMMAND ${LCONVERT} -i ${trimmed} -o ${QM_OUT} COMMAND_ERROR_IS_FATAL ANY)
