# SPDX-License-Identifier: MIT
# Sourced by the scripts that build a library from Debian's own source package.
# fetch_debian_source PACKAGE VERSION FOLDER downloads that version's source files into
# FOLDER/source through apt, which checks them against the signed archive. apt works with a
# source list and state of its own in FOLDER/apt, so the machine's apt configuration stays as
# it is.
fetch_debian_source() {
    local package=$1 version=$2 folder=$3
    local apt_state=$folder/apt
    mkdir -p "$apt_state/lists/partial" "$apt_state/cache/archives/partial" "$folder/source"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $(scripts/debian-mirror.sh) bookworm main" \
        >"$apt_state/sources.list"
    local apt_own=(-o "Dir::Etc::SourceList=$apt_state/sources.list" -o Dir::Etc::SourceParts=/dev/null
        -o "Dir::State::Lists=$apt_state/lists" -o "Dir::Cache=$apt_state/cache"
        -o APT::Sandbox::User=root)
    apt-get "${apt_own[@]}" -qq update >&2
    (cd "$folder/source" && apt-get "${apt_own[@]}" -qq source --download-only "$package=$version" >&2)
}
