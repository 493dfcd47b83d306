# Assembles a Selenar.app bundle from scratch (cmake -P):
#   BUNDLE      the .app folder to (re)create
#   PLIST       the Info.plist to put in Contents/
#   EXECUTABLE  the program, as Contents/Linux/Selenar
#   TEXT_VIEWS  the lean command-line program, as Contents/Linux/selenar-cli
#   FETCH       the fetch helper, as Contents/Linux/selenar-fetch
#   UI          the windows' helper, as Contents/Linux/selenar-ui
#   CODESIGN    the signature tool, as Contents/Linux/selenar-codesign
#   RESOURCES   a folder whose files go into Contents/Resources/
#   METAINFO    the AppStream metainfo, into Contents/Resources/ under its own name
#   TRANSLATIONS a folder whose .qm files go into Contents/Resources/translations/
#   STAMP       touched when done
# Modes are set explicitly (folders and programs 0755, other files 0644) so the bundle, and so
# its seal, is the same whatever the umask of the one who builds it.
file(REMOVE_RECURSE ${BUNDLE})
file(MAKE_DIRECTORY ${BUNDLE}/Contents/Linux ${BUNDLE}/Contents/Resources)
file(COPY_FILE ${PLIST} ${BUNDLE}/Contents/Info.plist)
file(COPY_FILE ${EXECUTABLE} ${BUNDLE}/Contents/Linux/Selenar)
file(COPY_FILE ${TEXT_VIEWS} ${BUNDLE}/Contents/Linux/selenar-cli)
file(COPY_FILE ${FETCH} ${BUNDLE}/Contents/Linux/selenar-fetch)
file(COPY_FILE ${UI} ${BUNDLE}/Contents/Linux/selenar-ui)
file(COPY_FILE ${CODESIGN} ${BUNDLE}/Contents/Linux/selenar-codesign)
file(GLOB resources ${RESOURCES}/*)
foreach(resource IN LISTS resources)
  get_filename_component(name ${resource} NAME)
  file(COPY_FILE ${resource} ${BUNDLE}/Contents/Resources/${name})
endforeach()
get_filename_component(metainfo_name ${METAINFO} NAME)
file(COPY_FILE ${METAINFO} ${BUNDLE}/Contents/Resources/${metainfo_name})
file(GLOB translations ${TRANSLATIONS}/*.qm)
if(translations)
  file(MAKE_DIRECTORY ${BUNDLE}/Contents/Resources/translations)
endif()
foreach(translation IN LISTS translations)
  get_filename_component(name ${translation} NAME)
  file(COPY_FILE ${translation} ${BUNDLE}/Contents/Resources/translations/${name})
endforeach()

set(rwxr_xr_x OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(CHMOD_RECURSE ${BUNDLE}
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
     DIRECTORY_PERMISSIONS ${rwxr_xr_x})
file(CHMOD ${BUNDLE} DIRECTORY_PERMISSIONS ${rwxr_xr_x})
file(CHMOD ${BUNDLE}/Contents/Linux/Selenar ${BUNDLE}/Contents/Linux/selenar-cli ${BUNDLE}/Contents/Linux/selenar-fetch
           ${BUNDLE}/Contents/Linux/selenar-ui ${BUNDLE}/Contents/Linux/selenar-codesign PERMISSIONS ${rwxr_xr_x})
# Copies keep their sources' times; the bundle's files are new, so the build sees them as made.
file(GLOB_RECURSE made ${BUNDLE}/*)
file(TOUCH_NOCREATE ${made})
file(TOUCH ${STAMP})
