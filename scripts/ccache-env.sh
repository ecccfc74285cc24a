# Sourced by the build scripts: ccache keys paths below the checkout relative to it, so that another
# clone of the project (CI's, say) reuses what this one compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
