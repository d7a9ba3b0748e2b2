# The AppStream validator's judgement of the game's metainfo, for the install and the
# package tests. Source this file from bash.
#
#   appstream_check validate FILE      the metainfo file alone
#   appstream_check validate-tree DIR  an installed tree, as lintian checks a package
#   appstream_checks_homepage          true where the validator asks for a home page
#
# Prints the validator's report and returns non-zero when the validator fails it, or
# reports anything at all (at any level, pedantic ones included) but these two:
#   - url-homepage-missing: Zellan has no home page, and the metainfo names no address
#     that is not the game's own. AppStream lets a component without an active home
#     page override this one warning, and it is overridden here where the validator
#     knows it (AppStream 1.0 and later; an older one neither checks nor knows it).
#   - unknown-tag developer: the developer element, which AppStream 1.0 asks for in
#     place of developer_name, is unknown to AppStream 0.16 (Debian 12), which leaves
#     it aside.

# Whether this validator checks for a home page (AppStream 1.0 and later).
appstream_checks_homepage() {
    local report
    report=$(appstreamcli validate --no-net --override=url-homepage-missing=info /dev/null 2>&1) || true
    ! grep -q "'url-homepage-missing' is not recognized" <<<"$report"
}

appstream_check() {
    local command=$1 path=$2 report status=0 unexpected override=()
    if appstream_checks_homepage; then override=(--override=url-homepage-missing=info); fi
    report=$(appstreamcli "$command" --no-net --pedantic --no-color "${override[@]}" "$path" 2>&1) || status=$?
    echo "$report"
    # An issue is a line "L: COMPONENT:LINE: TAG [HINT]", L being its level.
    unexpected=$(sed -n 's/^ *[EWIP]: [^ ]*: //p' <<<"$report" | grep -vx 'url-homepage-missing\|unknown-tag developer') || true
    if [ "$status" != 0 ]; then
        echo "appstreamcli $command fails $path (status $status)" >&2
        return 1
    fi
    if [ -n "$unexpected" ]; then
        echo "appstreamcli $command reports on $path: $unexpected" >&2
        return 1
    fi
}
