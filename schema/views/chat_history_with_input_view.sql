-- Chat rows with the transaction a row logged. The transaction joins in only when the
-- caller may see it: transaction_id is the chat's own note, not a checked reference.
CREATE VIEW chat_history_with_input_view AS
SELECT
  h.id, h.created_at, h.user_id, h.wallet_id, h.message, h.role, h.is_edited, h.is_transaction,
  h.excluded_from_ai_context, h.transaction_id,
  i.amount, i.category_id, i.date, i.item, i.note, i.type,
  c.type AS category_type, c.icon_image_url,
  w.currency_symbol AS wallet_currency_symbol
FROM chat_history h
LEFT JOIN input i ON i.id = h.transaction_id
  AND (i.user_id = current_user_id() OR i.wallet_id IN (SELECT wallet_id FROM _caller_wallets))
LEFT JOIN category c ON c.id = i.category_id
LEFT JOIN wallet w ON w.id = h.wallet_id;
