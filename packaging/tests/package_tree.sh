# The tree a distribution builds the package from, for the package tests. Source this
# file from bash.
#
#   package_tree_copy SOURCE_DIR DESTINATION
#       copies the tree's tracked files and those it would track (where it is a git
#       checkout), or the tree without build folders and what a package build leaves
#       (where it is not, or git is missing) into DESTINATION, an empty folder.

package_tree_copy() {
    local source_dir=$1 destination=$2
    if command -v git >/dev/null && git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
            tar --null -T - -cf -) | tar -xf - -C "$destination"
    else
        tar -C "$source_dir" --exclude=./.git --exclude='./build*' --exclude='./obj-*' --exclude='moves.mdb*' \
            --exclude=./debian/.debhelper --exclude=./debian/zellan --exclude=./debian/files -cf - . |
            tar -xf - -C "$destination"
    fi
    [ -x "$destination/debian/rules" ] || { echo "the copy of $source_dir has no debian/rules" >&2; return 1; }
}
