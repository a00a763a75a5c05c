-- SPDX-FileCopyrightText: The Bludisko developers
--
-- SPDX-License-Identifier: MIT

-- A pandoc filter for the installed guides: a link to another installed page (the window guides, the
-- classroom guides, the maze file's rules, the seed's rule) leads to its HTML page beside it.
local installed = {
  ["window-guide"] = true, ["window-guide.sk"] = true, ["classroom"] = true, ["classroom.sk"] = true,
  ["maze-file"] = true, ["seed"] = true,
}
function Link(link)
  local page, anchor = link.target:match("^([%w.%-]+)%.md(#?.*)$")
  if page and installed[page] then
    link.target = page .. ".html" .. anchor
  end
  return link
end
