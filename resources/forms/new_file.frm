# Start a new project: the name of the BFILE it will be written to. F10 starts it (the
# working file is emptied) and goes on to the project header; Esc leaves the project as it was.
form new_file title=" New project " help="NEW_FILE" fm_load=0x2800 fm_flags=0x22
  ret_level=1 beg=PrevFileCheck val=start_project next_fmstr=nwprjfrm
window rb=8 cb=9 re=14 ce=70 border=2 att=21 bdr_att=13 title_att=3
msgwin rb=24 cb=0 rows=1 cols=80 att=6

text "File name" rb=1 cb=2 att=21 link=1
field in_file rb=1 cb=14 picture="XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX" link=1 act_att=5 inact_att=4 skip_att=17
  help="IN_FILE" fld_load=0x1
  msg="Name of the new project's BFILE, up to 42 characters; F10 goes on to the header"
text "F10 goes on to the project header, Esc back to the menu." rb=3 cb=2 att=21
