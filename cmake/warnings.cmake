# Warnings are errors everywhere in the project's own code.
function(lumen_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wshadow=local
                                           -Wnon-virtual-dtor -Wold-style-cast -Wno-missing-field-initializers)
endfunction()
