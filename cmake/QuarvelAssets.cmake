# Pictures are drawn as SVG sources and rendered to PNG by the build with the
# host tool "svgrender" (QtSvg). A picture is rendered at the width and height
# its SVG root declares, so each source states the size its page needs.

# quarvel_render_svgs(<out-var> <source-root> <output-root> <svg>...)
# Renders each <svg> (a path under <source-root>) to the same relative path
# under <output-root> with the suffix .png, and returns the PNG paths.
function(quarvel_render_svgs out_var src_root out_root)
    set(pngs)
    foreach(svg ${ARGN})
        file(RELATIVE_PATH rel ${src_root} ${svg})
        string(REGEX REPLACE "\\.svg$" ".png" rel_png ${rel})
        set(png ${out_root}/${rel_png})
        get_filename_component(png_dir ${png} DIRECTORY)
        add_custom_command(
            OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
            COMMAND svgrender ${svg} ${png}
            DEPENDS ${svg} svgrender
            COMMENT "Rendering ${rel_png}"
            VERBATIM)
        list(APPEND pngs ${png})
    endforeach()
    set(${out_var} ${pngs} PARENT_SCOPE)
endfunction()
