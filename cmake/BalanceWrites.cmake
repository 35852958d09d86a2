# cmake -DSOURCE=<repo> -P cmake/BalanceWrites.cmake
#
# Fails if code under src/ other than the wallet writes the player's chips or diamonds (`total` and `diamonds` of the
# general record): by assigning them, stepping them, taking their address, binding them to a reference that is not
# const, returning such a reference, or passing them to a function that takes a chips count by a reference that is not
# const. The record is `The::Data()`, the player manager's `Data`, or a name that the same file declares as a
# `PlayerData` reference or pointer. Each finding is named by file and line.
cmake_policy(VERSION 3.25)

set(WALLET src/core/records/wallet.cpp)

# The source is cut into statements at semicolons, which a CMake list splits at; square brackets would keep a list
# from splitting, so they are stood in for, and backslashes are dropped.
string(ASCII 1 open_bracket)
string(ASCII 2 close_bracket)
string(ASCII 3 semicolon)
set(space "[ \t\n]*")
set(name "[A-Za-z_][A-Za-z0-9_]*")
# A type of one or more words, such as `const std::int64_t`.
set(type "([A-Za-z0-9_:<>]+[ \t\n]+)*[A-Za-z0-9_:<>]+${space}")

function(read_source file out)
    file(READ ${file} text)
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    string(REPLACE "\\" " " text "${text}")
    string(REPLACE "[" "${open_bracket}" text "${text}")
    string(REPLACE "]" "${close_bracket}" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(count_lines text out)
    string(REGEX REPLACE "[^\n]" "" newlines "${text}")
    string(LENGTH "${newlines}" count)
    set(${out} ${count} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files ${SOURCE}/src/*.h ${SOURCE}/src/*.cpp)
list(SORT files)

# 1. The functions that may write a chips count handed to them: a parameter `std::int64_t&` or `int64_t&`, not const,
# and the standard library's two that write their arguments.
set(writers exchange swap)
foreach(file IN LISTS files)
    read_source(${file} text)
    string(REGEX MATCHALL "${name}${space}[(]([^();{}]*,)?${space}(std::)?int64_t${space}&" found "${text}")
    foreach(match IN LISTS found)
        string(REGEX MATCH "^${name}" writer "${match}")
        list(APPEND writers ${writer})
    endforeach()
endforeach()
list(REMOVE_DUPLICATES writers)
list(JOIN writers "|" writers)

set(writes 0)
foreach(file IN LISTS files)
    file(RELATIVE_PATH shown ${SOURCE} ${file})
    if(shown IN_LIST WALLET)
        continue()
    endif()
    read_source(${file} text)
    if(NOT text MATCHES "(total|diamonds)")
        continue()
    endif()

    # 2. The names under which this file holds the record.
    set(records "([A-Za-z_]+::)*Data${space}[(]${space}[)]" "Data")
    string(REGEX MATCHALL "(^|[^A-Za-z0-9_])PlayerData${space}[&*]+${space}${name}" declared "${text}")
    string(REGEX MATCHALL "auto${space}&${space}${name}${space}=${space}The::Data" bound "${text}")
    foreach(declaration IN LISTS declared bound)
        string(REGEX REPLACE "^.*[&*]${space}(${name}).*$" "\\1" record "${declaration}")
        list(APPEND records ${record})
    endforeach()
    list(REMOVE_DUPLICATES records)
    list(JOIN records "|" records)
    set(balance "(${records})${space}(\\.|->)${space}(total|diamonds)")
    set(end "([^A-Za-z0-9_]|$)")
    set(before "(^|[^A-Za-z0-9_.>])")

    # 3. The ways to write it.
    set(ways
        "${before}${balance}${space}([-+*/%&|^]|<<|>>)?=([^=]|$)"
        "${before}${balance}${space}(\\+\\+|--)"
        "(\\+\\+|--)${space}${balance}${end}"
        "(^|[^&])&${space}${balance}${end}"
        "${type}&${space}${name}${space}[={(]${space}${balance}${end}"
        "${type}&[^;{}=]*[{]${space}return${space}${balance}${end}"
        "(^|[^A-Za-z0-9_])(${writers})${space}[(](([^;()]|[(][^;()]*[)])*,)?${space}${balance}${end}")

    # 4. Statement by statement, with the line that each begins on.
    set(line 1)
    foreach(statement IN LISTS text)
        count_lines("${statement}" statement_lines)
        if(statement MATCHES "(total|diamonds)")
            foreach(way IN LISTS ways)
                string(REGEX MATCH "${way}" match "${statement}")
                if(NOT match OR match MATCHES "^const[^A-Za-z0-9_]|[^A-Za-z0-9_]const[^A-Za-z0-9_][^&]*&")
                    continue()
                endif()
                string(FIND "${statement}" "${match}" at)
                string(REGEX MATCH "${balance}" written "${match}")
                string(FIND "${match}" "${written}" within)
                math(EXPR at "${at} + ${within}")
                string(SUBSTRING "${statement}" 0 ${at} ahead)
                count_lines("${ahead}" ahead_lines)
                math(EXPR at_line "${line} + ${ahead_lines}")
                string(SUBSTRING "${statement}" ${at} -1 rest)
                string(REGEX REPLACE "^.*\n" "" head "${ahead}")
                string(REGEX REPLACE "\n.*" "" rest "${rest}")
                string(STRIP "${head}${rest}" source_line)
                string(REPLACE "${open_bracket}" "[" source_line "${source_line}")
                string(REPLACE "${close_bracket}" "]" source_line "${source_line}")
                message(NOTICE "${shown}:${at_line}: ${source_line}")
                math(EXPR writes "${writes} + 1")
                break()
            endforeach()
        endif()
        math(EXPR line "${line} + ${statement_lines}")
    endforeach()
endforeach()
if(writes GREATER 0)
    message(FATAL_ERROR "${writes} places above write the player's chips or diamonds. Change them through `Wallet` "
                        "(src/core/records/wallet.h).")
endif()
