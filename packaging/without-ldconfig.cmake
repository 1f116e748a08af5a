# Run by CPack after it made the package. CPack gives a package that holds a
# shared object under /usr/lib maintainer scripts that run ldconfig; the one
# shared object here is the private media module in /usr/lib/rollbook, which
# the program loads by its path, so the package is made again without them.
# Scripts that do more than that are kept, and stop the build.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    set(tree ${CPACK_TOPLEVEL_DIRECTORY}/without-ldconfig)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb -R ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    foreach(script postinst postrm)
        set(path ${tree}/DEBIAN/${script})
        if(NOT EXISTS ${path})
            continue()
        endif()
        file(STRINGS ${path} lines)
        foreach(line IN LISTS lines)
            if(NOT line MATCHES "^(#!/bin/sh|set -e|if \\[ \"\\$1\" = \"(configure|remove)\" \\]; then|\tldconfig|fi|)$")
                message(FATAL_ERROR "${script} of ${deb} does more than run ldconfig: ${line}")
            endif()
        endforeach()
        file(REMOVE ${path})
    endforeach()
    execute_process(COMMAND dpkg-deb --root-owner-group -b ${tree} ${deb}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
