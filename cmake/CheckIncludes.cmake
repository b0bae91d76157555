# Fails when a file includes a header of a folder that comes after its own in LAYERS, of the tests, or by a path
# that climbs out with "..". Every spelling counts: quotes or angle brackets, blanks around the "#", a leading "./".
set(later ${LAYERS})
foreach(layer IN LISTS LAYERS)
    list(POP_FRONT later)
    list(JOIN later "|" forbidden)
    file(GLOB_RECURSE files ${layer}/*.cpp ${layer}/*.h)
    foreach(file IN LISTS files)
        file(STRINGS ${file} wrong REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](\\./)*(${forbidden}|tests|\\.\\.)/")
        if(wrong)
            message(SEND_ERROR "${file}: ${layer} may not use ${wrong}")
        endif()
    endforeach()
endforeach()
