# Includes run one way: tessark -> stage -> platform. Only src/platform/sdl includes SDL, and no level includes
# another. Run from the top of the checkout.

file(GLOB_RECURSE files RELATIVE ${CMAKE_SOURCE_DIR} src/*.h src/*.cpp tools/*.h tools/*.cpp tests/*.h tests/*.cpp)

foreach(file IN LISTS files)
    set(forbidden "\\.\\./")
    if(NOT file MATCHES "^src/platform/sdl/")
        string(APPEND forbidden "|<SDL|\"SDL|\"platform/sdl/")
    endif()

    # The project's own headers that the file may include.
    set(allowed "")
    if(file MATCHES "^src/platform/")
        set(allowed "platform/")
    elseif(file MATCHES "^src/stage/")
        set(allowed "platform/|stage/")
    endif()

    set(level "")
    if(file MATCHES "^src/tessark/rooms/[Rr]oom([0-9]+)")
        set(level ${CMAKE_MATCH_1})
    endif()

    file(STRINGS ${file} includes REGEX "^ *# *include")
    foreach(line IN LISTS includes)
        if(line MATCHES "${forbidden}" OR (allowed AND line MATCHES "\"" AND NOT line MATCHES "\"(${allowed})"))
            message(SEND_ERROR "${file} may not ${line}")
        elseif(level AND line MATCHES "rooms/[Rr]oom[0-9]" AND NOT line MATCHES "rooms/[Rr]oom${level}[^0-9]")
            message(SEND_ERROR "${file} may not ${line}: no level includes another")
        endif()
    endforeach()
endforeach()
