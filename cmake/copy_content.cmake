# Puts the content that ships (pictures, backgrounds, sounds, example programs)
# into a program folder. Only missing files are copied: a file that is already
# there, perhaps changed by the user, is never overwritten.
#
#   cmake -DSOURCE=<assets/content> -DDESTINATION=<program folder> -P copy_content.cmake
cmake_minimum_required(VERSION 3.22)
if(NOT IS_DIRECTORY "${SOURCE}" OR NOT DESTINATION)
    message(FATAL_ERROR "copy_content: SOURCE must be a folder and DESTINATION given")
endif()
foreach(folder Картинки Фоны Звуки Проекты Задания)
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SOURCE}/${folder}"
        "${SOURCE}/${folder}/*")
    foreach(name IN LISTS files)
        set(target "${DESTINATION}/${folder}/${name}")
        if(NOT EXISTS "${target}")
            get_filename_component(parent "${target}" DIRECTORY)
            file(MAKE_DIRECTORY "${parent}")
            file(COPY_FILE "${SOURCE}/${folder}/${name}" "${target}")
        endif()
    endforeach()
endforeach()
